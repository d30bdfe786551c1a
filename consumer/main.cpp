// SPDX-FileCopyrightText: the zuvaluation authors
// SPDX-License-Identifier: BSD-3-Clause

// Places a validating text input in a host panel, types an over-long text and checks it.
#include <zuvaluation/CRegExpBaseEdit.h>

#include <zuvaluation/platform/widgets/CLineEdit.h>

#include <QApplication>

#include <cstdio>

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
    HostPanel host;
    zuvaluation::CRegExpBaseEdit edit(1, &host, false);
    edit.setMaxSize(5);
    edit.setText("12345");
    edit.setText("123456"); // refused: the accepted text stays
    const bool failed = edit.checkError();
    std::printf("text=%s failed=%d\n", qPrintable(edit.getText()), failed);
    return edit.getText() == "12345" && !failed ? 0 : 1;
}
