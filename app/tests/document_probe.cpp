// Looks for armor.html as the program's icons do, from wherever it is
// started, and prints the address it would hand to the desktop, encoded as
// the desktop's handler receives it; when there is none, the program's line
// goes to standard error. folders_test.py starts it in odd folders.
#include <cstdio>

#include <QCoreApplication>
#include <QUrl>

#include "app/startup.h"
#include "ui/platform/documents.h"
#include "ui/platform/shell.h"

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("vellmar-heroes"));
    vellmar::ui::SetShellOpener([](const QUrl& url) { std::printf("%s\n", url.toEncoded().constData()); });
    vellmar::ui::SetDataFolder(vellmar::app::ProgramDataFolder());
    vellmar::ui::OpenLocalDocument(QStringLiteral("armor.html"));
    return 0;
}
