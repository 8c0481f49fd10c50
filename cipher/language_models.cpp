/*
 * Decodes the binary language tables built into the program's resources and looks up letter scores
 * in them. The first call of language_models() registers the resources, reads the .qgm files in
 * name order and keeps the models in a static vector that later calls share. Header numbers are
 * copied into each model, while its two large score tables are only pointed to.
 */
#include "language_models.h"

#include <QDir>
#include <QResource>
#include <QString>

#include <algorithm>
#include <cstring>
#include <stdexcept>

// The tables are linked in from a static library: name their initialiser so
// that the linker keeps it.
static void load_language_resources()
{
    // The macro declares a function, so it must be expanded outside any namespace.
    Q_INIT_RESOURCE(languages);
}

namespace cipher::detail {

namespace {

// The layout tools/make_quadgrams.py writes, little-endian.
constexpr char magic[4] = {'Q', 'G', 'M', '2'};
constexpr std::size_t header_size = 74;
constexpr std::size_t other_size = 8;

struct Reader {
    const unsigned char* bytes;

    // Assembling single bytes works at any alignment and byte order. Nothing here checks bounds:
    // the caller must have verified the size.
    unsigned u16(std::size_t at) const { return unsigned(bytes[at]) | unsigned(bytes[at + 1]) << 8; }
    // Going through 16 bits restores the sign: 0xFFF0 reads as -16, not 65520.
    int i16(std::size_t at) const { return int(std::int16_t(std::uint16_t(u16(at)))); }
    char32_t u32(std::size_t at) const { return char32_t(u16(at) | u16(at + 2) << 16); }
};

LanguageModel read_model(const QString& path)
{
    const QResource resource(path);
    // Compressed, the table would have to be unpacked into memory of its own.
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::Compression::NoCompression)
        throw std::logic_error("A language table is missing or compressed");
    const auto* bytes = resource.data();
    const auto size = std::size_t(resource.size());
    if (size < header_size || std::memcmp(bytes, magic, sizeof magic) != 0)
        throw std::logic_error("A language table is damaged");
    const Reader in{bytes};
    const std::size_t others = in.u16(8);
    const std::size_t tables = header_size + others * other_size;
    // An exact match keeps every later read in bounds. With 10 other letters the tables start at
    // 74 + 10 * 8 = 154, and two of 27^4 = 531441 bytes make 1063036 in all.
    if (size != tables + 2 * model_table_size)
        throw std::logic_error("A language table is damaged");

    LanguageModel model;
    std::memcpy(model.code, bytes + 4, 4);
    model.code[3] = 0;
    model.latin_score = in.i16(10);
    model.other_floor = in.i16(12);
    // Stored in thousandths: 2345 becomes 2.345.
    model.held_out_cost = in.u16(14) / 1000.0;
    model.held_out_continuous_cost = in.u16(16) / 1000.0;
    for (std::size_t i = 0; i < 26; ++i)
        model.letters[i] = std::int16_t(in.i16(18 + 2 * i));
    model.rival_margin = in.u16(70) / 1000.0;
    model.rival_continuous_margin = in.u16(72) / 1000.0;
    for (std::size_t i = 0; i < others; ++i) {
        const std::size_t at = header_size + i * other_size;
        model.other_scores.push_back({in.u32(at), in.i16(at + 4)});
    }
    // These pointers outlive `resource`, since uncompressed data stays in the program's own
    // memory.
    model.spaced = bytes + tables;
    model.continuous = model.spaced + model_table_size;
    return model;
}

std::vector<LanguageModel> read_models()
{
    load_language_resources();
    std::vector<LanguageModel> models;
    const QDir folder(QStringLiteral(":/languages"));
    for (const QString& name : folder.entryList({QStringLiteral("*.qgm")}, QDir::Files, QDir::Name))
        models.push_back(read_model(folder.filePath(name)));
    if (models.empty())
        throw std::logic_error("No language tables are built in");
    return models;
}

} // namespace

namespace {

// Romanian's s and t with a comma below are often written with a cedilla,
// as in the older encodings: the same letter to the reader.
char32_t twin(char32_t lower)
{
    switch (lower) {
    case 0x15F: return 0x219; // ş, ș
    case 0x219: return 0x15F;
    case 0x163: return 0x21B; // ţ, ț
    case 0x21B: return 0x163;
    default: return 0;
    }
}

} // namespace

const OtherLetterScore* LanguageModel::find_exactly(char32_t lower) const
{
    // Binary search needs ascending letters; read_model keeps the file's order, so the table must
    // be written that way.
    const auto it = std::lower_bound(
        other_scores.begin(), other_scores.end(), lower,
        [](const OtherLetterScore& o, char32_t c) { return o.letter < c; });
    return it != other_scores.end() && it->letter == lower ? &*it : nullptr;
}

const OtherLetterScore* LanguageModel::find_other(char32_t lower) const
{
    const OtherLetterScore* own = find_exactly(lower);
    const OtherLetterScore* other = twin(lower) ? find_exactly(twin(lower)) : nullptr;
    // With scores of -120 for the letter and -90 for its twin, the twin wins; a tie keeps the
    // letter's own entry. If neither was counted, this returns null.
    if (!own || (other && other->score > own->score))
        return other;
    return own;
}

int LanguageModel::other_score(char32_t lower) const
{
    const OtherLetterScore* other = find_other(lower);
    return other ? other->score : other_floor;
}

const std::vector<LanguageModel>& language_models()
{
    // Initialised once even with concurrent callers; if reading throws, the next call tries again.
    static const std::vector<LanguageModel> models = read_models();
    return models;
}

} // namespace cipher::detail
