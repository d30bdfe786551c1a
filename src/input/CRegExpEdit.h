// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <zuvaluation/platform/widgets/CLineEdit.h>

#include <QString>

class QMouseEvent;

namespace zuvaluation {

/// The toolkit line edit inside a CRegExpBaseEdit. It keeps the text its owner last accepted
/// and reports left presses and Backspace by signal.
class CBaseLineEdit : public WQ::CLineEdit
{
    Q_OBJECT
public:
    /// `id` is the toolkit id; `spin` as for WQ::CLineEdit.
    CBaseLineEdit(int id, QWidget* parent, bool spin);
    ~CBaseLineEdit() override;

    /// The accepted text, trimmed at both ends.
    QString acceptedText() const { return m_qsAccepted.trimmed(); }
    /// The accepted text as it was shown, blanks included.
    QString rawAcceptedText() const { return m_qsAccepted; }
    /// Sets the accepted text; only the owning edit calls it.
    void setAcceptedText(const QString& text) { m_qsAccepted = text; }
    /// How many characters were selected before the change now being reported (0 for none).
    /// QLineEdit reports a new selection only after the text change that ends the old one.
    int selectedBefore() const { return m_nSelected; }
    /// The press event being handled; null outside mousePressEvent.
    QMouseEvent* lastMousePress() const { return m_pLastMousePress; }

Q_SIGNALS:
    /// The left button was pressed in the edit (after the toolkit handled the press).
    void sigEditClicked();
    /// Backspace was pressed (after the toolkit handled the key).
    void sigEditDelete();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    QString m_qsAccepted;
    QMouseEvent* m_pLastMousePress = nullptr;
    int m_nSelected = 0;
};

} // namespace zuvaluation
