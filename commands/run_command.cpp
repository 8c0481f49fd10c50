#include "run_command.h"

#include "cipher.h"
#include "failure.h"
#include "notice_bar.h"

#include <QCoreApplication>
#include <QPointer>

#include <cstdio>
#include <new>

namespace quindle {

namespace {


// The commands' names as the notices lead with them; the standard error
// line keeps the English name the command runs under.
constexpr const char* command_titles[] = {
    QT_TRANSLATE_NOOP("quindle", "Decode"),       QT_TRANSLATE_NOOP("quindle", "Encode"),
    QT_TRANSLATE_NOOP("quindle", "Upload"),       QT_TRANSLATE_NOOP("quindle", "Save"),
    QT_TRANSLATE_NOOP("quindle", "Generate a key"), QT_TRANSLATE_NOOP("quindle", "Paste"),
    QT_TRANSLATE_NOOP("quindle", "Edit"),         QT_TRANSLATE_NOOP("quindle", "Edit anyway"),
    QT_TRANSLATE_NOOP("quindle", "Undo"),         QT_TRANSLATE_NOOP("quindle", "Find the key"),
    QT_TRANSLATE_NOOP("quindle", "Use as input"),
    QT_TRANSLATE_NOOP("quindle", "Find the key with a known word"),
};

QString command_title(const char* name)
{
    QString title = QString::fromUtf8(name);
    if (!title.isEmpty())
        title[0] = title[0].toUpper();
    for (const char* known : command_titles) {
        if (title == QLatin1String(known))
            return QCoreApplication::translate("quindle", known);
    }
    // The key field's steps ("key press", "drop") are in the catalogue as
    // its notices name them.
    title = QCoreApplication::translate("quindle", name);
    if (!title.isEmpty())
        title[0] = title[0].toUpper();
    return title;
}

} // namespace

QString notice_for(const char* name, const std::exception& error)
{
    if (const auto* failure = dynamic_cast<const Failure*>(&error)) {
        if (!failure->notice().isEmpty())
            return failure->notice();
    }
    if (dynamic_cast<const cipher::KeyWithoutDigits*>(&error))
        return QCoreApplication::translate("quindle", "The key holds no digit. Type digits, for example 31415.");
    if (dynamic_cast<const std::bad_alloc*>(&error)) {
        return QCoreApplication::translate("quindle", "%1 failed: there was not enough memory. Close other programs or "
                              "use a smaller text.")
            .arg(command_title(name));
    }
    // Nothing of the message itself: it may come from anywhere.
    return QCoreApplication::translate("quindle", "%1 failed unexpectedly. Try again, or start the program from a "
                          "terminal to see why.")
        .arg(command_title(name));
}

void run_command(NoticeBar* notice_bar, const char* name, const std::function<Outcome()>& command)
{
    // The command may close the window and its bar with it (quit, a save
    // dialog that is done).
    const QPointer<NoticeBar> bar(notice_bar);
    // A command may tell the user something itself: that notice stays.
    const int notices_before = bar ? bar->shown_count() : 0;
    QString notice;
    // A throw out of a slot would end the event loop: stop it here.
    try {
        const Outcome outcome = command();
        if (bar && outcome == Outcome::Done && bar->shown_count() == notices_before)
            bar->dismiss();
        return;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "quindles-decoder: %s failed: %s\n", name, error.what());
        notice = notice_for(name, error);
    } catch (...) {
        std::fprintf(stderr, "quindles-decoder: %s failed: unknown error\n", name);
        notice = notice_for(name, std::exception());
    }
    std::fflush(stderr);
    if (bar)
        bar->show_notice(NoticeKind::Error, notice);
}

} // namespace quindle
