// The tool bar's test executable: its layout tests, then its event and enabling tests.

#include <QApplication>

int runTitleToolLayoutTests(int argc, char** argv);
int runTitleToolEventsTests(int argc, char** argv);

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    int failed = runTitleToolLayoutTests(argc, argv);
    failed |= runTitleToolEventsTests(argc, argv);
    return failed;
}
