#include "catalogues.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QtGlobal>

namespace quindle {

Catalogues::Catalogues(const QLocale& locale) : default_locale_(QLocale())
{
    // The user's languages in their order of preference (LANGUAGE, then
    // LC_ALL, LC_MESSAGES and LANG): the first with a catalogue wins. English
    // is the source, whose catalogue holds only its plural forms, so it ends
    // the search.
    const QStringList languages = locale.uiLanguages();
    QLocale chosen(QLocale::English, QLocale::UnitedStates);
    for (const QString& name : languages) {
        const QLocale language(name);
        if (language.language() == QLocale::English || language.language() == QLocale::C) {
            if (language.language() == QLocale::English)
                chosen = language;
            break;
        }
        if (own_.load(language, QStringLiteral("quindles-decoder"), QStringLiteral("_"),
                      QLatin1String(catalogue_folder))) {
            translated_ = true;
            chosen = language;
            break;
        }
    }
    // A build without the English catalogue still speaks, only with "1 lines".
    if (!translated_ && !own_.load(QStringLiteral("quindles-decoder_en"), QLatin1String(catalogue_folder)))
        qWarning("quindles-decoder: no English catalogue");
    // Counts and sizes are written as the window's language writes them
    // ("120.004" in German), whatever the desktop's number format.
    QLocale::setDefault(chosen);
    if (!own_.isEmpty())
        own_installed_ = QCoreApplication::installTranslator(&own_);
    if (!translated_)
        return;
    // Qt's words in the same language, so that the standard buttons and the
    // file dialogs match the window; where Qt has none (Portugal's), the
    // program brings its own.
    const QLocale qt_language(own_.language());
    if (qt_.load(qt_language, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))
        || qt_.load(qt_language, QStringLiteral("qtbase"), QStringLiteral("_"),
                    QLatin1String(catalogue_folder) + QStringLiteral("/qt")))
        qt_installed_ = QCoreApplication::installTranslator(&qt_);
}

Catalogues::~Catalogues()
{
    if (qt_installed_)
        QCoreApplication::removeTranslator(&qt_);
    if (own_installed_)
        QCoreApplication::removeTranslator(&own_);
    QLocale::setDefault(default_locale_);
}

} // namespace quindle
