// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <zuvaluation/platform/widgets/CBaseWidget.h>

#include <QString>

class QTableWidget;

/// Options of the gallery's command line that sections read.
struct GalleryOptions
{
    int generatedFields = 0; ///< a large generated set of table fields, 0 for none
    /// How long generating rows may take before its progress dialog shows (QProgressDialog's
    /// minimum duration); 0 shows it after the first chunk.
    int progressDelayMs = 300;
};

/// The gallery's host panel: the enclosing event deliverer of every widget in the gallery. It
/// records every event it receives in its event log and tells the sections about it.
class GalleryHost : public WQ::CBaseWidget
{
    Q_OBJECT
public:
    GalleryHost(const GalleryOptions& options, QWidget* parent);
    ~GalleryHost() override;

    /// The command-line options.
    const GalleryOptions& options() const { return m_options; }
    /// The widget that shows the event log; the window places it.
    QWidget* eventLog() const;
    /// The log's height that shows `rows` rows below its header without scrolling.
    int eventLogHeight(int rows) const;
    /// Adds a line of the host's own to the log (shown without an event id).
    void note(const QString& text);
    /// Empties the log.
    void clearLog();

    bool handleEvent(int id, int p1, int p2, QString text, void* data) override;

Q_SIGNALS:
    /// Every event the host receives, after it was logged.
    void eventDelivered(int id, int p1, int p2, const QString& text, void* data);

private:
    void appendRow(const QString& id, const QString& p1, const QString& p2, const QString& text);

    GalleryOptions m_options;
    QTableWidget* m_log;
    int m_count = 0;
};
