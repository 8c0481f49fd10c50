/*
 * Builds the benchmark texts by appending randomly picked words until the requested length is
 * reached. The prose and mixed texts share one loop and differ in the share of foreign words; the
 * Arabic line has its own loop and is cut to length. Each call seeds its own generator, so equal
 * arguments give equal texts whatever ran before.
 */
#include "bench_texts.h"

#include <QRandomGenerator>
#include <QStringList>

namespace bench {

namespace {

// Must stay pure ASCII, since ascii_prose draws on nothing else; adding or removing a word changes
// the generated texts.
const QStringList english = {
    u"the"_qs, u"of"_qs, u"and"_qs, u"to"_qs, u"in"_qs, u"a"_qs, u"is"_qs, u"that"_qs,
    u"for"_qs, u"it"_qs, u"as"_qs, u"was"_qs, u"with"_qs, u"be"_qs, u"by"_qs, u"on"_qs,
    u"not"_qs, u"he"_qs, u"this"_qs, u"are"_qs, u"or"_qs, u"his"_qs, u"from"_qs,
    u"at"_qs, u"which"_qs, u"but"_qs, u"have"_qs, u"an"_qs, u"had"_qs, u"they"_qs,
    u"you"_qs, u"were"_qs, u"their"_qs, u"one"_qs, u"all"_qs, u"we"_qs, u"can"_qs,
    u"Her"_qs, u"there"_qs, u"been"_qs, u"if"_qs, u"more"_qs, u"when"_qs, u"will"_qs,
    u"would"_qs, u"who"_qs, u"so"_qs, u"no"_qs, u"London"_qs, u"garden"_qs,
    u"window"_qs, u"morning"_qs, u"letter"_qs, u"remembered"_qs, u"quietly"_qs,
    u"1893"_qs, u"twelve"_qs, u"Mr."_qs, u"said"_qs, u"house"_qs,
};

const QStringList foreign = {
    u"café"_qs, u"naïve"_qs, u"über"_qs, u"façade"_qs, u"señor"_qs, u"Ærø"_qs,
    u"привет"_qs, u"мир"_qs, u"книга"_qs, u"中文"_qs, u"日本語"_qs, u"文字"_qs,
    u"\U0001D400\U0001D401"_qs, u"\U0001F600"_qs, u"\U00020000"_qs,
};

// Whole words are never cut, so the result can run a few units past `code_units`, and no surrogate
// pair is split.
QString generate(qsizetype code_units, bool one_line, double foreign_share)
{
    QRandomGenerator rng(1893);
    QString text;
    text.reserve(code_units + 80);
    qsizetype line_start = 0;
    while (text.size() < code_units) {
        // A share of zero skips the draw, so plain prose spends no random numbers here.
        const bool pick_foreign = foreign_share > 0 && rng.generateDouble() < foreign_share;
        const QStringList& words = pick_foreign ? foreign : english;
        text += words[rng.bounded(int(words.size()))];
        const quint32 r = rng.bounded(20);
        if (r == 0)
            text += u',';
        else if (r == 1)
            text += u'.';
        // The break replaces the space once a line passes 70 units: at 68, adding "house" gives 73
        // and ends the line.
        if (!one_line && text.size() - line_start > 70) {
            text += u'\n';
            line_start = text.size();
        } else {
            text += u' ';
        }
    }
    return text;
}

} // namespace

QString ascii_prose(qsizetype code_units, bool one_line)
{
    return generate(code_units, one_line, 0.0);
}

QString mixed_text(qsizetype code_units)
{
    // Foreign words are about as long as English ones: a share of 0.3 of
    // the words makes about 30% of the characters.
    return generate(code_units, false, 0.3);
}

QString arabic_line(qsizetype code_units, bool latin)
{
    const QStringList arabic = {u"مرحبا"_qs, u"بالعالم"_qs, u"كتاب"_qs, u"السلام"_qs, u"عليكم"_qs, u"مدينة"_qs};
    const QStringList words = {u"hello"_qs, u"world"_qs, u"book"_qs, u"1893"_qs};
    QRandomGenerator rng(7);
    QString text;
    text.reserve(code_units + 16);
    while (text.size() < code_units) {
        const bool pick_latin = latin && rng.bounded(3) == 0;
        const QStringList& from = pick_latin ? words : arabic;
        text += from[rng.bounded(int(from.size()))];
        text += u' ';
    }
    // The cut may fall inside a word but not inside a character, as these words hold no surrogate
    // pairs.
    return text.left(code_units);
}

} // namespace bench
