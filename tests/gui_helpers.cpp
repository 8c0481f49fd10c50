#include "gui_helpers.h"

#include "main_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <unistd.h>

TestWindow::TestWindow()
    : screen(quindle::build_main_window(state, quindle::Icons{}))
{
    screen->show();
    QVERIFY(QTest::qWaitForWindowExposed(screen.get()));
}

TestWindow::~TestWindow() = default;

QPushButton* TestWindow::button(const char* name) const
{
    return screen->findChild<QPushButton*>(QLatin1String(name));
}

std::shared_ptr<bool> on_next_modal(std::function<void(QWidget*)> handler,
                                    std::function<bool(QWidget*)> wanted)
{
    auto ran = std::make_shared<bool>(false);
    auto* timer = new QTimer(qApp);
    timer->setInterval(10);
    auto waited = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, timer, [=] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || (wanted && !wanted(modal))) {
            // Give up after ten seconds so a missing box fails, not hangs.
            if (++*waited > 1000) {
                timer->stop();
                timer->deleteLater();
            }
            return;
        }
        timer->stop();
        timer->deleteLater();
        *ran = true;
        handler(modal);
    });
    timer->start();
    return ran;
}

std::shared_ptr<SeenBox> close_next_message_box()
{
    auto seen = std::make_shared<SeenBox>();
    on_next_modal([seen](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        seen->seen = true;
        seen->icon = box->icon();
        seen->title = box->windowTitle();
        seen->text = box->text();
        QTest::mouseClick(box->buttons().constFirst(), Qt::LeftButton);
    }, [](QWidget* modal) { return qobject_cast<QMessageBox*>(modal) != nullptr; });
    return seen;
}

std::shared_ptr<SeenFileDialog> answer_next_file_dialog(const QString& file_name,
                                                        bool confirm_replace)
{
    auto seen = std::make_shared<SeenFileDialog>();
    on_next_modal([=](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        seen->seen = true;
        seen->title = dialog->windowTitle();
        seen->name_filters = dialog->nameFilters();
        seen->default_suffix = dialog->defaultSuffix();
        seen->confirms_overwrite = !dialog->testOption(QFileDialog::DontConfirmOverwrite);
        auto* name_field = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (file_name.isEmpty() || !name_field) {
            QTest::keyClick(dialog, Qt::Key_Escape);
            return;
        }
        if (confirm_replace) {
            on_next_modal([](QWidget* question) {
                auto* box = qobject_cast<QMessageBox*>(question);
                QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
            }, [](QWidget* candidate) { return qobject_cast<QMessageBox*>(candidate) != nullptr; });
        }
        name_field->clear();
        QTest::keyClicks(name_field, file_name);
        QTest::keyClick(name_field, Qt::Key_Return);
    }, [](QWidget* modal) { return qobject_cast<QFileDialog*>(modal) != nullptr; });
    return seen;
}

StderrCapture::StderrCapture()
{
    path_ = QDir::temp().filePath(QStringLiteral("quindle-stderr-%1.txt")
                                      .arg(QCoreApplication::applicationPid()))
                .toLocal8Bit();
    std::fflush(stderr);
    saved_fd_ = dup(STDERR_FILENO);
    if (!std::freopen(path_.constData(), "w", stderr))
        qFatal("cannot capture the standard error stream");
}

StderrCapture::~StderrCapture()
{
    finish();
}

QByteArray StderrCapture::finish()
{
    if (saved_fd_ < 0)
        return {};
    std::fflush(stderr);
    dup2(saved_fd_, STDERR_FILENO);
    close(saved_fd_);
    saved_fd_ = -1;
    QFile file(QString::fromLocal8Bit(path_));
    QByteArray captured;
    if (file.open(QIODevice::ReadOnly))
        captured = file.readAll();
    file.remove();
    return captured;
}
