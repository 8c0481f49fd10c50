#include "gui_helpers.h"

#include "main_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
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

std::shared_ptr<bool> on_next_modal(std::function<void(QWidget*)> handler)
{
    auto ran = std::make_shared<bool>(false);
    auto* timer = new QTimer(qApp);
    timer->setInterval(10);
    auto waited = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, timer, [=] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) {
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
        if (!box) {
            modal->close();
            return;
        }
        seen->seen = true;
        seen->icon = box->icon();
        seen->title = box->windowTitle();
        seen->text = box->text();
        QTest::mouseClick(box->buttons().constFirst(), Qt::LeftButton);
    });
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
