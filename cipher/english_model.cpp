#include "english_model.h"

#include <QByteArray>

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace cipher::detail {

namespace {

constexpr std::size_t table_size = std::size_t(english_contexts) * english_symbols;
constexpr double count_base = 1.1;
// Absolute discounting: each seen n-gram gives up this much of its count to
// the shorter history's estimate, which unseen ones share.
constexpr double discount = 0.75;

// One order of the model: P(d | history) for every history of that order.
// Counts of shorter histories are sums of the longer ones'.
std::vector<double> interpolate(const std::vector<double>& counts, int order,
                                const std::vector<double>& lower)
{
    // counts is indexed by the order's n-gram; lower by the n-gram without
    // its first symbol.
    std::size_t histories = 1;
    for (int i = 1; i < order; ++i)
        histories *= english_symbols;
    std::vector<double> p(histories * english_symbols);
    for (std::size_t h = 0; h < histories; ++h) {
        double total = 0;
        int distinct = 0;
        for (int d = 0; d < english_symbols; ++d) {
            const double c = counts[h * english_symbols + d];
            total += c;
            distinct += c > 0;
        }
        const std::size_t shorter = order > 1 ? h % (histories / english_symbols) : 0;
        for (int d = 0; d < english_symbols; ++d) {
            const double back = lower[shorter * english_symbols + d];
            const double c = counts[h * english_symbols + d];
            p[h * english_symbols + d] =
                total > 0 ? (std::max(c - discount, 0.0) + discount * distinct * back) / total : back;
        }
    }
    return p;
}

std::vector<std::uint8_t> build_table(const unsigned char* quantised,
                                      std::vector<std::int16_t>* letters = nullptr)
{
    std::array<double, 256> count_of{};
    for (int q = 1; q < 256; ++q)
        count_of[std::size_t(q)] = std::pow(count_base, q - 1);
    std::array<std::vector<double>, 5> counts;
    counts[4].resize(table_size);
    for (std::size_t i = 0; i < table_size; ++i)
        counts[4][i] = count_of[quantised[i]];
    // The count of an n-gram is the sum over the symbol that could stand
    // before it.
    for (int order = 3; order >= 1; --order) {
        const std::size_t size = counts[order + 1].size() / english_symbols;
        counts[order].assign(size, 0.0);
        for (std::size_t i = 0; i < counts[order + 1].size(); ++i)
            counts[order][i % size] += counts[order + 1][i];
    }

    double all = 0;
    for (double c : counts[1])
        all += c;
    std::vector<double> p(english_symbols);
    for (int d = 0; d < english_symbols; ++d)
        p[d] = (counts[1][d] + 1) / (all + english_symbols);
    if (letters) {
        const double boundary = p[english_boundary];
        for (int d = 0; d < english_boundary; ++d)
            letters->push_back(static_cast<std::int16_t>(
                std::lround(std::log(p[d] / (1 - boundary)) * english_score_scale)));
    }
    for (int order = 2; order <= 4; ++order)
        p = interpolate(counts[order], order, p);

    std::vector<std::uint8_t> table(table_size);
    for (std::size_t i = 0; i < table_size; ++i) {
        const double cost = -std::log(p[i]) * english_score_scale;
        table[i] = static_cast<std::uint8_t>(std::lround(std::min(cost, 255.0)));
    }
    return table;
}

EnglishModel build_model()
{
    QByteArray base64;
    for (std::size_t i = 0; i < english_quadgram_piece_count; ++i)
        base64.append(english_quadgram_pieces[i]);
    const QByteArray counts = qUncompress(QByteArray::fromBase64(base64));
    if (std::size_t(counts.size()) != 2 * table_size)
        throw std::logic_error("The compiled-in English quadgram counts are damaged");
    const auto* bytes = reinterpret_cast<const unsigned char*>(counts.constData());
    EnglishModel model;
    model.spaced = build_table(bytes, &model.letters);
    model.continuous = build_table(bytes + table_size);
    return model;
}

} // namespace

const EnglishModel& english_model()
{
    static const EnglishModel model = build_model();
    return model;
}

} // namespace cipher::detail
