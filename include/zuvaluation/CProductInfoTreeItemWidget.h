// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <zuvaluation/zuvaluation_export.h>

#include <zuvaluation/platform/widgets/CBaseWidget.h>

#include <QString>

class QMouseEvent;
class QPaintEvent;
class QResizeEvent;
class QTreeWidget;
class QTreeWidgetItem;

namespace WQ {
class CCheckBox;
class CPushButton;
class CSimpleTextWidget;
} // namespace WQ

namespace zuvaluation {

/// The row widget of one line of a host's product tree: a 26-pixel strip with an
/// expand/collapse button, a check box and a text. The host builds the tree and sets each
/// row's indentation; the row places its children by it and reports presses, double clicks,
/// expand-button clicks and check-box changes through its signals, which carry the row's id
/// and text. The expand button is hidden until the host calls setHideBtn(false).
///
/// Design-time properties: `ID`, `text`, `selected`, `topLevel` and `textLeftWidth`.
class ZUVALUATION_EXPORT CProductInfoTreeItemWidget : public WQ::CBaseWidget
{
    Q_OBJECT
    /// The row's id (getID, setID).
    Q_PROPERTY(int ID READ getID WRITE setID)
    /// The text shown (getText, setText).
    Q_PROPERTY(QString text READ getText WRITE setText)
    /// Whether the check box is checked (isSelected, setSelected).
    Q_PROPERTY(bool selected READ isSelected WRITE setSelected)
    /// A top-level row of the tree (setTopLevel); false at start.
    Q_PROPERTY(bool topLevel MEMBER m_bTopLevel WRITE setTopLevel)
    /// The indentation before the check box (setTextLeftWidth); 0 at start.
    Q_PROPERTY(int textLeftWidth MEMBER m_nTextLeftWidth WRITE setTextLeftWidth)
public:
    /// A row with the id `id` (also given to its check box) showing `text`, unchecked.
    CProductInfoTreeItemWidget(int id, QString text, QWidget* parent);
    /// The constructor of a form (Qt Designer, uic): id 0 and no text (the `ID` and `text`
    /// properties change them; the check box keeps id 0).
    explicit CProductInfoTreeItemWidget(QWidget* parent = nullptr)
        : CProductInfoTreeItemWidget(0, QString(), parent)
    {
    }
    ~CProductInfoTreeItemWidget() override;

    /// The row's id, sent with both signals.
    int getID() const;
    /// Changes the row's id; the check box keeps reporting the id the row was created with.
    void setID(int id);
    /// The text shown; empty without a text widget.
    QString getText() const;
    /// Shows another text and repaints; the row is not laid out again.
    void setText(QString text);
    /// Whether the check box is checked; false without a check box.
    bool isSelected() const;
    /// Checks or unchecks the check box; no signal is emitted.
    void setSelected(bool on);
    /// Enables or disables the check box.
    void setCheckBoxEnabled(bool on);
    /// Shows the expanded image ("img_xiala") when `on` is true, the collapsed one
    /// ("img_icon_shouqi") otherwise.
    void setExpandImage(bool on);
    /// Hides or shows the expand button.
    void setHideBtn(bool hide);
    /// The indentation before the check box in pixels; 0 uses the expand button's width.
    /// Lays the row out again.
    void setTextLeftWidth(int width);
    /// Marks the row as a top-level row of the tree (its expand button starts at 0 instead of
    /// 20). Lays the row out again.
    void setTopLevel(bool on);

    /// Puts `row` into `tree` as the widget of `item` (column 0, as QTreeWidget::setItemWidget)
    /// and makes the item read as the row by a screen reader: the item's accessible text is the
    /// row's text and its check state the row's check box, kept in step both ways (a check
    /// toggled on the item, by Space or by a screen reader, clicks the box, and the row tells
    /// it by sigClick); Qt gives the item's expanded state itself. While the tree has Qt's
    /// default delegate, the tree paints nothing under such rows. Nothing happens for a null
    /// argument or an item of another tree.
    static void placeInTree(QTreeWidget* tree, QTreeWidgetItem* item,
                            CProductInfoTreeItemWidget* row);

Q_SIGNALS:
    /// A press on the row (with its mouse button), a click on the expand button (left button,
    /// `bCheckBox` false) or a user change of the check box (left button, `bCheckBox` true).
    void sigClick(int, QString, int, bool);
    /// A double click on the row.
    void sigDoubleClick(int, QString);

protected:
    /// Moves the check box, the text and the expand button for a row of `size`; none is resized.
    void resetLayout(QSize size);
    /// Turns the expand button's click (event 5, p1 0) and the check box's change (event 67 with
    /// the row's id) into sigClick. Every event 5 and 67 is consumed.
    bool handleEvent(int id, int p1, int p2, QString text, void* data) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scaleChanged() override;
    /// Draws nothing: the row has no background, only its children paint.
    void paintEvent(QPaintEvent* event) override;

private:
    void nameExpandButton();
    void refreshTreeItem();

    WQ::CSimpleTextWidget* m_pText = nullptr;
    WQ::CCheckBox* m_pCheckBox = nullptr;
    WQ::CPushButton* m_pExpandBtn = nullptr;
    bool m_bTopLevel = false;
    int m_nTextLeftWidth = 0;
    int m_nID;
};

} // namespace zuvaluation
