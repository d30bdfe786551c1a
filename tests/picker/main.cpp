// One executable for the picker's tests: every test class runs in turn; the exit code is
// non-zero when any of them failed.

#include <QApplication>

int runPickerEditTests(int argc, char** argv);
int runPickerSelectionTests(int argc, char** argv);
int runPickerFilterTests(int argc, char** argv);
int runPickerLoadingTests(int argc, char** argv);

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    int failed = 0;
    failed += runPickerEditTests(argc, argv);
    failed += runPickerSelectionTests(argc, argv);
    failed += runPickerFilterTests(argc, argv);
    failed += runPickerLoadingTests(argc, argv);
    return failed == 0 ? 0 : 1;
}
