// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "RecordingPanel.h"

// Stores each event handed to handleEvent in one list, which the summaries and id filters read,
// and answers with the preset result.
RecordingPanel::RecordingPanel(QWidget* parent)
    : WQ::CBaseWidget("RecordingPanel", false, parent)
{
}

bool RecordingPanel::handleEvent(int id, int p1, int p2, QString text, void* data)
{
    m_events.append({id, p1, p2, text, data});
    return m_result;
}

QStringList RecordingPanel::summary() const
{
    QStringList seen;
    // Id 7, p2 2 and text "x" give "7/2/x". The text goes in last, so a "%1" inside it stays
    // literal.
    for (const RecordedEvent& event : m_events)
        seen << QStringLiteral("%1/%2/%3").arg(event.id).arg(event.p2).arg(event.text);
    return seen;
}

QVector<RecordedEvent> RecordingPanel::eventsWithId(int id) const
{
    QVector<RecordedEvent> result;
    for (const RecordedEvent& event : m_events) {
        if (event.id == id)
            result.append(event);
    }
    return result;
}
