// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <zuvaluation/zuvaluation_export.h>

#include <zuvaluation/platform/widgets/CBaseWidget.h>

#include <QList>
#include <QPointer>
#include <QString>

class QMouseEvent;
class QPaintEvent;
class QResizeEvent;

namespace WQ {
class CCheckBox;
class CLineEdit;
class CPushButton;
} // namespace WQ

namespace zuvaluation {

/// A framed panel with a title row: a centred title over a separator line, an optional search
/// control at the right end of the title row, an optional row of check boxes under it and a
/// centre widget that fills the rest.
///
/// The host hands in the search box, the check boxes and the centre widget, created as
/// children of the header (they are placed in its coordinates); the header does not own them.
/// The search control shows either a "搜索" button or the search box: a click on the button or
/// a left click in the title row opens the box, and an empty box turns back into the button
/// when a line edit inside the header loses the focus. The header delivers no events.
///
/// Design-time properties: `title` and `rightDown`. The search box, check boxes and centre
/// widget are the host's, handed in at run time.
class ZUVALUATION_EXPORT CBaseHeaderWidget : public WQ::CBaseWidget
{
    Q_OBJECT
    /// The title drawn centred in the title row (setTitle); empty at start.
    Q_PROPERTY(QString title MEMBER m_qsTitle WRITE setTitle)
    /// Lines along the right and bottom edges too (setRightDown); false at start.
    Q_PROPERTY(bool rightDown MEMBER m_bRightDown WRITE setRightDown)
public:
    /// An empty header without children; the search button is made by the first setSearchEdit.
    explicit CBaseHeaderWidget(QWidget* parent = nullptr);
    ~CBaseHeaderWidget() override;

    /// Sets the title drawn centred in the title row.
    void setTitle(QString title);
    /// Sets the search box (not owned; null for none), makes the search button if there is none
    /// yet, places the children and hides the box so that the button shows.
    void setSearchEdit(WQ::CLineEdit* edit);
    /// Enables or disables the search button; nothing before the first setSearchEdit.
    void setSearchBtnEnabled(bool enabled);
    /// Turns an empty search box back into the search button. A box holding text stays, and
    /// without a box nothing happens.
    void initBtn();
    /// Appends a check box (not owned) to the row under the title and places the children.
    /// Hidden and null boxes take no room.
    void addCheckBox(WQ::CCheckBox* box);
    /// Sets (does not add to) the extra height of the check-box row; it cannot go below minus
    /// half the title height. Repaints, but the children move only at the next placing.
    void addSecondHight(int height);
    /// Sets the centre widget (not owned) and places the children.
    void setCenterWidget(QWidget* widget);
    /// Sets the inset of the centre widget and returns the previous one; it applies at the next
    /// placing.
    int setCenterWidgetPadding(int padding);
    /// Draws lines along the right and bottom edges too, and keeps the centre widget off them.
    /// Applies at the next paint or placing.
    void setRightDown(bool on);

protected:
    /// Places the search button, the search box, the check boxes and the centre widget for the
    /// header's current size (the argument is not read).
    void resizeLayout(QSize size);

    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    /// Opens the search box on the search button's click (event 5, p1 10000) and runs initBtn
    /// on every focus loss (event 102) before the base sees it.
    bool handleEvent(int id, int p1, int p2, QString text, void* data) override;

private:
    void openSearchBox();

    // The host's widgets are guarded: one it deletes early counts as missing.
    WQ::CPushButton* m_pSearchBtn = nullptr;
    QPointer<WQ::CLineEdit> m_pSearchEdit;
    QPointer<QWidget> m_pCenterWidget;
    QList<QPointer<WQ::CCheckBox>> m_checkBoxes;
    int m_nTitleHeight = 24;
    QString m_qsTitle;
    QString m_qsTitleColorKey = QStringLiteral("clr_base_header_widget_title");
    QString m_qsLineColorKey = QStringLiteral("clr_base_header_widget_line");
    QString m_qsBgColorKey = QStringLiteral("clr_base_header_widget_bg");
    int m_nLastWidth = 0;
    int m_nSecondHeight = 0;
    bool m_bRightDown = false;
    int m_nCenterPadding = 1;
};

} // namespace zuvaluation
