/*
 * Runs the six table test objects one after another under a single QApplication, adds up their
 * failure counts and exits with 1 when the sum is not zero.
 */
#include "tst_table.h"

#include <QApplication>
#include <QtTest>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    int failed = 0;
    TestTsvWriter tsv;
    TestRowSelection selection;
    TestTableModel model;
    TestHighPerformanceTable toolkit;
    TestStandardTable standard;
    TestStandardTableEvents events;
    for (QObject* test :
         std::initializer_list<QObject*>{&tsv, &selection, &model, &toolkit, &standard, &events})
        failed += QTest::qExec(test, argc, argv);
    return failed == 0 ? 0 : 1;
}
