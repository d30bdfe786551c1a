// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "GalleryHost.h"

#include <QHeaderView>
#include <QTableWidget>

GalleryHost::GalleryHost(const GalleryOptions& options, QWidget* parent)
    : WQ::CBaseWidget("GalleryHost", true, parent)
    , m_options(options)
    , m_log(new QTableWidget(0, 5))
{
    m_log->setObjectName("eventLog");
    m_log->setHorizontalHeaderLabels({"#", "id", "p1", "p2", "text"});
    m_log->verticalHeader()->hide();
    // Compact rows: the log shows the last events, not a form.
    const int rowHeight = m_log->fontMetrics().height() + 6;
    // The minimum comes first, since a header keeps its sections at or above it and could hold
    // back a smaller default.
    m_log->verticalHeader()->setMinimumSectionSize(rowHeight);
    m_log->verticalHeader()->setDefaultSectionSize(rowHeight);
    m_log->horizontalHeader()->setStretchLastSection(true);
    m_log->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_log->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_log->setColumnWidth(0, 40);
    m_log->setColumnWidth(1, 60);
    m_log->setColumnWidth(2, 60);
    m_log->setColumnWidth(3, 60);
}

GalleryHost::~GalleryHost()
{
    // The log lives outside the host's children when the window places it elsewhere.
    if (!m_log->parent())
        delete m_log;
}

QWidget* GalleryHost::eventLog() const
{
    return m_log;
}

int GalleryHost::eventLogHeight(int rows) const
{
    const int frame = 2 * m_log->frameWidth();
    return m_log->horizontalHeader()->sizeHint().height()
           + rows * m_log->verticalHeader()->defaultSectionSize() + frame;
}

void GalleryHost::appendRow(const QString& id, const QString& p1, const QString& p2,
                            const QString& text)
{
    const int row = m_log->rowCount();
    m_log->insertRow(row);
    // clearLog does not reset the counter, so after 12 lines and a clear the next one is numbered
    // 13.
    const QStringList cells = {QString::number(++m_count), id, p1, p2, text};
    for (int c = 0; c < cells.size(); ++c)
        m_log->setItem(row, c, new QTableWidgetItem(cells.at(c)));
    m_log->scrollToBottom();
}

void GalleryHost::note(const QString& text)
{
    appendRow(QString(), QString(), QString(), text);
}

void GalleryHost::clearLog()
{
    m_log->setRowCount(0);
}

bool GalleryHost::handleEvent(int id, int p1, int p2, QString text, void* data)
{
    appendRow(QString::number(id), QString::number(p1), QString::number(p2), text);
    // Logged first, so that notes the receivers write while handling the event appear below it.
    Q_EMIT eventDelivered(id, p1, p2, text, data);
    return true;
}
