// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

// Places a validating text input in a host panel, types an over-long text and checks it.
#include <zuvaluation/CRegExpBaseEdit.h>
#include <zuvaluation/zuvaluation_version.h>

#include <zuvaluation/platform/widgets/CLineEdit.h>

#include <QApplication>

#include <cstdio>
#include <cstring>

// Exercises the installed library as a host would. The build stops here if the headers are older
// than 0.2.0; at run time main compares the header's version string with the package's, then
// drives an edit placed in a host panel. The exit status is 0 only when the versions match, the
// edit still holds its last accepted text and checkError reports nothing.
static_assert(ZUVALUATION_VERSION >= ZUVALUATION_VERSION_CHECK(0, 2, 0),
              "the consumer needs zuvaluation 0.2 or later");

namespace {
class HostPanel : public WQ::CBaseWidget
{
public:
    HostPanel()
        : WQ::CBaseWidget("HostPanel", true, nullptr)
    {
    }
    bool handleEvent(int id, int, int, QString, void*) override
    {
        ++events;
        std::printf("host received event %d\n", id);
        return true;
    }
    int events = 0;
};
} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    std::printf("zuvaluation %s (soname %d)\n", ZUVALUATION_VERSION_STRING, ZUVALUATION_SOVERSION);
    if (std::strcmp(ZUVALUATION_VERSION_STRING, ZUV_PACKAGE_VERSION) != 0) {
        std::printf("version header %s, package %s\n", ZUVALUATION_VERSION_STRING,
                    ZUV_PACKAGE_VERSION);
        return 1;
    }
    // Declared before the edit because locals are destroyed in reverse order: the edit goes first,
    // while the host it was given still exists.
    HostPanel host;
    zuvaluation::CRegExpBaseEdit edit(1, &host, false);
    edit.setMaxSize(5);
    edit.setText("12345");
    edit.setText("123456"); // refused: the accepted text stays
    const bool failed = edit.checkError();
    std::printf("text=%s failed=%d\n", qPrintable(edit.getText()), failed);
    // Five characters just fit the limit of 5 and six do not, so the check above judges "12345"
    // and must find no error.
    return edit.getText() == "12345" && !failed ? 0 : 1;
}
