// Renders the real main window, with a sample text enciphered, and a save
// dialog into PNG files for the README. Run from the repository root: it
// reads icons/.
#include "area_text.h"
#include "start_up.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QWidget>

#include <cstdio>
#include <exception>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: grab_window WINDOW.png SAVE_DIALOG.png\n");
        return 2;
    }
    try {
        quindle::ProgramState state;
        const auto screen = quindle::start_up(state);
        screen->show();
        quindle::set_area_text(state.t1, QStringLiteral(
            "Meet me at the old mill at nine.\nBring the map, and tell no one."));
        state.key_entry->setText(QStringLiteral("73915"));
        screen->findChild<QPushButton*>(QStringLiteral("btn2"))->click();
        QApplication::processEvents();
        screen->findChild<QPushButton*>(QStringLiteral("btn4"))->click();
        auto* dialog = screen->findChild<QDialog*>(QStringLiteral("save_dialog"));
        QApplication::processEvents();
        const std::pair<QWidget*, const char*> shots[] = {{screen.get(), argv[1]}, {dialog, argv[2]}};
        for (const auto& [widget, path] : shots) {
            if (!widget->grab().save(QString::fromLocal8Bit(path), "png")) {
                std::fprintf(stderr, "grab_window: cannot write %s\n", path);
                return 1;
            }
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "grab_window: %s\n", error.what());
        return 1;
    }
    return 0;
}
