// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

// Creates, shows and destroys each public widget many times in a host panel and prints how much
// the live heap grows per cycle (glibc's mallinfo counters), so that a per-instance leak shows as a
// figure well above zero while the others stay flat. One-time costs (caches filled on the first
// shows) are taken out by timing the growth over N and over 2N cycles and keeping the
// difference.
//
//   export GLIBC_TUNABLES=glibc.malloc.tcache_count=0:glibc.malloc.mxfast=0
//   QT_QPA_PLATFORM=offscreen build/bench/lifecycle/bench_lifecycle [cycles [widget]]
//
// The tunables matter: chunks that glibc keeps in its thread cache and fast bins count as in
// use, which shows as a few bytes per cycle of growth that is no allocation of the program's.

#include "HeapUse.h"

#include <zuvaluation/CBaseHeaderWidget.h>
#include <zuvaluation/CCodeEdit.h>
#include <zuvaluation/CDataItemLineEdit.h>
#include <zuvaluation/CInformationTipBtn.h>
#include <zuvaluation/CIntegerEdit.h>
#include <zuvaluation/CProductInfoTreeItemWidget.h>
#include <zuvaluation/CRegExpBaseEdit.h>
#include <zuvaluation/CTitleToolWidget.h>
#include <zuvaluation/CVStandardHpfTable.h>
#include <zuvaluation/Protocol.h>
#include <zuvaluation/platform/widgets/CBaseWidget.h>

#include <QApplication>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <malloc.h>

namespace {

size_t liveHeap()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    malloc_trim(0);
    return heapUse().arena;
}

double growth(QWidget& host, int cycles, const std::function<QWidget*(QWidget*)>& make)
{
    const size_t before = liveHeap();
    for (int i = 0; i < cycles; ++i) {
        QWidget* widget = make(&host);
        widget->show();
        delete widget;
        // As in a running program: what the cycle posted is delivered, not left queued.
        QCoreApplication::processEvents();
    }
    return double(liveHeap()) - double(before);
}

double bytesPerCycle(QWidget& host, int cycles, const std::function<QWidget*(QWidget*)>& make)
{
    growth(host, 100, make); // caches of Qt and of the resource service fill here
    const double once = growth(host, cycles, make);
    const double twice = growth(host, 2 * cycles, make);
    return (twice - once) / cycles;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int cycles = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5000;
    WQ::CBaseWidget host("host", true, nullptr);
    host.resize(600, 400);
    host.show();

    const std::pair<const char*, std::function<QWidget*(QWidget*)>> widgets[] = {
        {"CDataItemLineEdit",
         [](QWidget* p) {
             return new zuvaluation::CDataItemLineEdit(1, zuvaluation::DataType::ClearTable, "", p,
                                                       QString());
         }},
        {"CRegExpBaseEdit",
         [](QWidget* p) { return new zuvaluation::CRegExpBaseEdit(2, p, true); }},
        {"CIntegerEdit", [](QWidget* p) { return new zuvaluation::CIntegerEdit(3, p, true); }},
        {"CCodeEdit", [](QWidget* p) { return new zuvaluation::CCodeEdit(4, p, true); }},
        {"CTitleToolWidget", [](QWidget* p) { return new zuvaluation::CTitleToolWidget(p); }},
        {"CVStandardHpfTable",
         [](QWidget* p) { return new zuvaluation::CVStandardHpfTable(6, p); }},
        {"CBaseHeaderWidget", [](QWidget* p) { return new zuvaluation::CBaseHeaderWidget(p); }},
        {"CProductInfoTreeItemWidget",
         [](QWidget* p) { return new zuvaluation::CProductInfoTreeItemWidget(8, "稳健", p); }},
        {"CInformationTipBtn", [](QWidget* p) { return new zuvaluation::CInformationTipBtn(p); }},
    };
    std::printf("%-28s %14s\n", "widget", "bytes/cycle");
    const QString only = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    for (const auto& entry : widgets)
        if (only.isEmpty() || only == QLatin1String(entry.first))
            std::printf("%-28s %14.2f\n", entry.first, bytesPerCycle(host, cycles, entry.second));
    return 0;
}
