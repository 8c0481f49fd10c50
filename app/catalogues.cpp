#include "catalogues.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace quindle {

Catalogues::Catalogues(const QLocale& locale)
{
    // The user's languages in their order of preference (LANGUAGE, then
    // LC_ALL, LC_MESSAGES and LANG): the first with a catalogue wins. English
    // is the source, which needs none, so it ends the search.
    const QStringList languages = locale.uiLanguages();
    for (const QString& name : languages) {
        const QLocale language(name);
        if (language.language() == QLocale::English || language.language() == QLocale::C)
            return;
        if (own_.load(language, QStringLiteral("quindles-decoder"), QStringLiteral("_"),
                      QLatin1String(catalogue_folder)))
            break;
    }
    if (own_.isEmpty())
        return;
    own_installed_ = QCoreApplication::installTranslator(&own_);
    // Qt's words in the same language, so that the standard buttons and the
    // file dialogs match the window.
    if (qt_.load(QLocale(own_.language()), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        qt_installed_ = QCoreApplication::installTranslator(&qt_);
}

Catalogues::~Catalogues()
{
    if (qt_installed_)
        QCoreApplication::removeTranslator(&qt_);
    if (own_installed_)
        QCoreApplication::removeTranslator(&own_);
}

} // namespace quindle
