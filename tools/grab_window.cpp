// Renders the real main window, with a sample text enciphered, into a PNG
// file for the README. Run from the repository root: it reads icons/.
#include "area_text.h"
#include "icons.h"
#include "main_window.h"

#include <QApplication>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QWidget>

#include <cstdio>
#include <exception>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: grab_window OUTPUT.png\n");
        return 2;
    }
    try {
        quindle::ProgramState state;
        const quindle::Icons icons = quindle::loadiamges();
        QApplication::setWindowIcon(icons.logo);
        const auto screen = quindle::build_main_window(state, icons);
        screen->show();
        quindle::set_area_text(state.t1, QStringLiteral(
            "Meet me at the old mill at nine.\nBring the map, and tell no one."));
        state.key_entry->setText(QStringLiteral("73915"));
        screen->findChild<QPushButton*>(QStringLiteral("btn2"))->click();
        QApplication::processEvents();
        if (!screen->grab().save(QString::fromLocal8Bit(argv[1]), "png")) {
            std::fprintf(stderr, "grab_window: cannot write %s\n", argv[1]);
            return 1;
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "grab_window: %s\n", error.what());
        return 1;
    }
    return 0;
}
