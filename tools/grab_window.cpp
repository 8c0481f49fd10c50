// Renders the real main window, with a sample text enciphered, a save
// dialog, and, when asked, the window telling of a failed load, into PNG
// files for the README. Run from the repository root: it reads icons/.
#include "area_text.h"
#include "catalogues.h"
#include "run_command.h"
#include "start_up.h"
#include "upload_command.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QTemporaryDir>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QWidget>

#include <cstdio>
#include <exception>
#include <stdexcept>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: grab_window WINDOW.png SAVE_DIALOG.png [NOTICE.png]\n");
        return 2;
    }
    // In the desktop's language, as the program starts (LANGUAGE=de ...).
    const quindle::Catalogues catalogues(QLocale::system());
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
        if (argc == 4) {
            // A Latin-1 file, loaded the way Upload loads it after its dialog.
            dialog->close();
            QTemporaryDir dir;
            const QString path = dir.filePath(QStringLiteral("latin1.txt"));
            const QByteArray latin1("Caf\xe9 cr\xe8me\n");
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly) || file.write(latin1) != latin1.size())
                throw std::runtime_error("cannot write a Latin-1 file to load");
            file.close();
            quindle::run_command(state.notice_bar, "upload", [&] { quindle::load_into_input(state, path); });
            QApplication::processEvents();
            if (!screen->grab().save(QString::fromLocal8Bit(argv[3]), "png")) {
                std::fprintf(stderr, "grab_window: cannot write %s\n", argv[3]);
                return 1;
            }
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "grab_window: %s\n", error.what());
        return 1;
    }
    return 0;
}
