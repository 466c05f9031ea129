/*
 * Makes the application first and keeps it alive until Run has destroyed its windows.
 */
#include <QApplication>

#include "app/open_application.h"
#include "app/startup.h"

int main(int argc, char** argv)
{
    const auto app = vellmar::app::OpenApplication(argc, argv);
    return vellmar::app::Run(*app);
}
