// Command slots of the menu rows; their commands are not wired yet.
#include "view_mainwindow.h"

void View_MainWindow::slot_toolClicked()
{
}

void View_MainWindow::OnGroup()
{
}

void View_MainWindow::OnUnGroup()
{
}
