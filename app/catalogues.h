// The window's words in the user's language: the program's own catalogue
// and Qt's (the file dialogs, the standard buttons), and the language's way
// of writing numbers as QLocale's default, for as long as this object lives.
#pragma once

#include <QLocale>
#include <QTranslator>

namespace quindle {

// Where the program's catalogues are built into it.
inline constexpr char catalogue_folder[] = ":/translations";

class Catalogues {
public:
    // Installs the catalogues of `locale`'s languages, in its order of
    // preference. A language without one leaves the window in English.
    explicit Catalogues(const QLocale& locale);
    ~Catalogues();
    Catalogues(const Catalogues&) = delete;
    Catalogues& operator=(const Catalogues&) = delete;

    // Whether a catalogue other than English was found for `locale`.
    bool translated() const { return translated_; }

private:
    QLocale default_locale_;
    QTranslator own_;
    QTranslator qt_;
    bool translated_ = false;
    bool own_installed_ = false;
    bool qt_installed_ = false;
};

} // namespace quindle
