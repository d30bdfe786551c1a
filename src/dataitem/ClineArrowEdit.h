// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <zuvaluation/platform/widgets/CLineEdit.h>

#include <QString>
#include <QStringList>

class QMouseEvent;
class QPaintEvent;
class QResizeEvent;

namespace WQ {
class CPushButton;
class CWidgetList;
}

namespace zuvaluation {

/// The data item edit's one-line text box: the toolkit line edit with a small drop-down arrow
/// at its right end. A click on the arrow, or a left click into the text, is reported by
/// `sigBtnClicked`; the empty hint is drawn centred in the edit.
class CLineArrowEdit : public WQ::CLineEdit
{
    Q_OBJECT
public:
    /// `nID` is the toolkit id of the edit; the arrow button has id 0.
    CLineArrowEdit(int nID, QWidget* parent);
    ~CLineArrowEdit() override;

    /// Removes the label (the data item edit only passes empty lists; a list whose first entry
    /// is empty counts as empty) and lays the edit out again.
    void setLabels(QStringList labels) override;
    /// Whether the label may be shown; a label shows only with at least two label texts.
    /// Nothing happens when the value does not change.
    void setShowName(bool show);
    /// The flag setShowName stored.
    bool isShowName() const { return m_bShowLabel; }

    /// Event 5 from the arrow button (p1 = 0) emits `sigBtnClicked(true)`; every event 5 is
    /// consumed. Other events go to the toolkit line edit.
    bool handleEvent(int id, int p1, int p2, QString text, void* data) override;
    /// Whether the edit is inside the handling of one of its own events (a key, a focus
    /// change): whoever deletes it then must let that handling end first.
    bool isBusy() const { return m_nEventDepth > 0; }

Q_SIGNALS:
    /// The text area was clicked with the left button.
    void sigEditClicked();
    /// true: the arrow button was clicked; false: the text area was clicked with the left
    /// button (after `sigEditClicked`).
    void sigBtnClicked(bool);

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    /// A second click soon after the first arrives as a double click, not as a press; it is
    /// reported as the press would be, so a quick second click still opens the list.
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void layoutFor(const QSize& size);

    QStringList m_labelList;
    WQ::CWidgetList* m_pSideList = nullptr;
    WQ::CPushButton* m_pArrowBtn = nullptr;
    int m_nEventDepth = 0;
};

} // namespace zuvaluation
