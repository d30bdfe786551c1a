// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <zuvaluation/platform/widgets/CBaseWidget.h>

#include <QString>
#include <QStringList>
#include <QVector>

/// One event as a host panel received it.
struct RecordedEvent
{
    int id;
    int p1;
    int p2;
    QString text;
    void* data;
};

/// A host panel for tests: it keeps every event it receives, in order, and answers with a
/// result the test chooses (true at start).
class RecordingPanel : public WQ::CBaseWidget
{
    Q_OBJECT
public:
    explicit RecordingPanel(QWidget* parent = nullptr);

    bool handleEvent(int id, int p1, int p2, QString text, void* data) override;

    /// Every event received, oldest first.
    const QVector<RecordedEvent>& events() const { return m_events; }
    /// The events with one id, oldest first.
    QVector<RecordedEvent> eventsWithId(int id) const;
    /// Every event received as "id/p2/text", oldest first: what a test compares a host's view
    /// with.
    QStringList summary() const;
    /// How many events with this id were received.
    int count(int id) const { return eventsWithId(id).size(); }
    /// Forgets every event received.
    void clear() { m_events.clear(); }
    /// The value handleEvent returns from now on.
    void setResult(bool result) { m_result = result; }

private:
    QVector<RecordedEvent> m_events;
    bool m_result = true;
};
