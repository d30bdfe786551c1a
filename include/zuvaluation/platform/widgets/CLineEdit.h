// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <zuvaluation/platform/zuvaluation_platform_export.h>

#include <zuvaluation/platform/eventbus/CEventDeliverer.h>
#include <zuvaluation/platform/resources/CUiResourceChangeHandler.h>
#include <zuvaluation/platform/widgets/CContentHost.h>
#include <zuvaluation/platform/widgets/CImage.h>

#include <QLineEdit>
#include <QPair>
#include <QStringList>

namespace WQ {

class CLineEditButton;

/// The toolkit's line edit: a QLineEdit on the event bus, with colour and font keys, a list of
/// labels shown at its right end, an optional left icon, optional spin buttons and an empty
/// hint. It cuts no text: its QLineEdit maximum length is INT_MAX, and any limit is its owner's.
///
/// Events delivered to the enclosing deliverer (p1 = the id, text = the text now in the edit,
/// p2 = 0 unless said otherwise):
/// - 97: the user edited the text; 98: the text changed, typed or set; 99: editing finished;
///   100: Return pressed; 102: the focus was lost; 103: the focus was gained;
/// - 235: the user clicked the label, which then shows the next label; p2 = the index of the
///   label now shown, text = that label.
///
/// A screen reader names the edit by its empty hint, or else by its current label, unless the
/// host gives it an accessible name of its own.
class ZUVALUATION_PLATFORM_EXPORT CLineEdit : public QLineEdit,
                                              public CEventDeliverer,
                                              public CUiResourceChangeHandler,
                                              public CJiuGongPainter,
                                              protected CContentHost
{
    Q_OBJECT
public:
    /// `spin` adds two spin buttons that step the number in the edit by 1.
    CLineEdit(int id, QWidget* parent, bool spin);
    ~CLineEdit() override;

    /// The toolkit id sent with every event.
    int id() const { return m_nID; }
    /// The text shown in the edit (QLineEdit::text).
    QString text() const { return QLineEdit::text(); }

    /// The text colour key ("clr_text_default" at start), applied at once.
    void setColorKey(const QString& key);
    /// The text colour key in use.
    QString colorKey() const { return m_qsColorKey; }
    /// The text font key ("fnt_default_normal" at start), applied at once.
    void setFontKey(const QString& key);
    /// The label colour key, applied at once.
    void setLabelColor(const QString& key);
    /// The label colour key in use.
    QString labelColor() const { return m_qsLabelColorKey; }
    /// The label font key, applied at once.
    void setLabelFont(const QString& key);
    /// The label font key in use.
    QString labelFont() const { return m_qsLabelFontKey; }
    /// Sets the labels; the first becomes the current one. An empty list removes the label.
    virtual void setLabels(QStringList labels);
    /// The labels as set.
    QStringList labels() const { return m_labels; }
    /// The label shown now; empty without labels.
    QString curLabel() const;
    /// The index of the label shown now; -1 without labels.
    int curLabelIndex() const { return m_labels.isEmpty() ? -1 : m_nCurLabel; }
    /// The hint drawn while the edit is empty and has no focus.
    void setEmptyHintText(const QString& text);
    /// The hint's colour key ("clr_lineedit_hint_text" at start).
    void setEmptyHintColor(const QString& key);
    /// The hint's font key ("fnt_lineedit_hint" at start).
    void setEmptyHintFont(const QString& key);
    /// The hint text.
    QString emptyHintText() const { return m_qsEmptyHint; }
    /// Takes the edit out of the Tab chain (focus policy Qt::ClickFocus): it is then reached by
    /// a click only.
    void setFocusOut();
    /// A message saying what is wrong with the entry, which a screen reader reads as the edit's
    /// description (in place of the hint) while it stands; an empty message withdraws it.
    void setInvalidMessage(const QString& message);
    /// The message set by setInvalidMessage; empty while the entry stands unchallenged.
    QString invalidMessage() const { return m_qsInvalidMessage; }
    /// Puts an image at the left end of the edit; an empty key removes it.
    void setLeftIcon(const QString& imageKey);
    /// Whether spin buttons are on and their step.
    QPair<bool, double> curSpin() const;
    /// Switches the spin buttons on or off and sets their step.
    void setSpin(bool on, double step = 1.0);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void themeChanged() override;
    void scaleChanged() override;
    void setFixFont() override;

    /// Shows the spin buttons exactly while spin is on.
    void resetSpinVisibility();
    /// Sets the left text margin, keeping the others.
    void resetTextLeftMargin(int margin);
    /// Sets the right text margin, keeping the others.
    void resetTextRightMargin(int margin);
    /// Places the side widgets (left icon, spin buttons, label) for a size and sets the text
    /// margins around them.
    void layoutSideWidgets(const QSize& size);
    /// Draws the empty hint when the edit is empty and has no focus.
    void drawEmptyHint(QPainter& painter);
    /// Takes the name of the host's form label, as the edit is about to be seen.
    void showEvent(QShowEvent* event) override;

    bool m_bShowLabel = true;               ///< whether the label is shown when there is one
    CLineEditButton* m_pLabelBtn = nullptr; ///< shows the current label; made with the first labels
    bool m_bLeftIcon = false;               ///< whether the left icon is on
    QWidget* m_pLeftIcon = nullptr;         ///< the left icon widget, made by setLeftIcon
    CLineEditButton* m_pSpinUp = nullptr;   ///< the upper spin button, made when spin is first on
    CLineEditButton* m_pSpinDown = nullptr; ///< the lower spin button, made when spin is first on
    QString m_qsEmptyHint;                  ///< the empty hint text
    QString m_qsEmptyHintColorKey = QStringLiteral("clr_lineedit_hint_text"); ///< hint colour
    QString m_qsEmptyHintFontKey = QStringLiteral("fnt_lineedit_hint");       ///< hint font

private:
    void applyColors();
    void applyLabelLook();
    void updateAccessibleName();
    void stepSpin(int direction);
    void nextLabel();

    int m_nID;
    QString m_qsColorKey = QStringLiteral("clr_text_default");
    QString m_qsFontKey = QStringLiteral("fnt_default_normal");
    QString m_qsLabelColorKey = QStringLiteral("clr_text_secondary");
    QString m_qsLabelFontKey = QStringLiteral("fnt_default_small");
    QStringList m_labels;
    int m_nCurLabel = 0;
    bool m_bSpin = false;
    double m_dSpinStep = 1.0;
    QString m_qsLeftIconKey;
    QString m_qsAutoAccessibleName; ///< the name taken from hint or label; a host's own name wins
    QString m_qsAutoAccessibleDescription; ///< the description set here; a host's own one wins
    QString m_qsInvalidMessage;            ///< see setInvalidMessage
};

} // namespace WQ
