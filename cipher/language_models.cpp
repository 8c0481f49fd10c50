#include "language_models.h"

#include <QByteArray>

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <iterator>
#include <stdexcept>
#include <thread>

namespace cipher::detail {

namespace {

constexpr std::size_t table_size = std::size_t(model_contexts) * model_symbols;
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
        histories *= model_symbols;
    std::vector<double> p(histories * model_symbols);
    for (std::size_t h = 0; h < histories; ++h) {
        double total = 0;
        int distinct = 0;
        for (int d = 0; d < model_symbols; ++d) {
            const double c = counts[h * model_symbols + d];
            total += c;
            distinct += c > 0;
        }
        const std::size_t shorter = order > 1 ? h % (histories / model_symbols) : 0;
        for (int d = 0; d < model_symbols; ++d) {
            const double back = lower[shorter * model_symbols + d];
            const double c = counts[h * model_symbols + d];
            p[h * model_symbols + d] =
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
        const std::size_t size = counts[order + 1].size() / model_symbols;
        counts[order].assign(size, 0.0);
        for (std::size_t i = 0; i < counts[order + 1].size(); ++i)
            counts[order][i % size] += counts[order + 1][i];
    }

    double all = 0;
    for (double c : counts[1])
        all += c;
    std::vector<double> p(model_symbols);
    for (int d = 0; d < model_symbols; ++d)
        p[d] = (counts[1][d] + 1) / (all + model_symbols);
    if (letters) {
        const double boundary = p[model_boundary];
        for (int d = 0; d < model_boundary; ++d)
            letters->push_back(static_cast<std::int16_t>(
                std::lround(std::log(p[d] / (1 - boundary)) * model_score_scale)));
    }
    for (int order = 2; order <= 4; ++order)
        p = interpolate(counts[order], order, p);

    std::vector<std::uint8_t> table(table_size);
    for (std::size_t i = 0; i < table_size; ++i) {
        const double cost = -std::log(p[i]) * model_score_scale;
        table[i] = static_cast<std::uint8_t>(std::lround(std::min(cost, 255.0)));
    }
    return table;
}

// A letter outside a to z that a language's counts never saw, though
// another's did: as likely as one seen half a time in this many letters,
// more than any of the counted texts holds, so that no language is the
// likelier for having been counted from fewer.
constexpr double unseen_among = 4e6;

LanguageModel build_model(const CompiledCounts& compiled)
{
    QByteArray base64;
    for (std::size_t i = 0; i < compiled.piece_count; ++i)
        base64.append(compiled.pieces[i]);
    const QByteArray counts = qUncompress(QByteArray::fromBase64(base64));
    if (std::size_t(counts.size()) != 2 * table_size)
        throw std::logic_error("The compiled-in quadgram counts are damaged");
    const auto* bytes = reinterpret_cast<const unsigned char*>(counts.constData());
    LanguageModel model;
    model.code = compiled.code;
    model.spaced = build_table(bytes, &model.letters);
    model.continuous = build_table(bytes + table_size);

    const double all = double(compiled.latin_letters + compiled.other_letters);
    const auto scaled = [](double p) { return int(std::lround(std::log(p) * model_score_scale)); };
    model.latin_score = scaled(double(compiled.latin_letters) / all);
    for (std::size_t i = 0; i < compiled.other_count; ++i)
        model.other_scores.push_back(
            {compiled.others[i].letter, scaled(double(compiled.others[i].count) / all)});
    model.other_floor = scaled(0.5 / unseen_among);
    return model;
}

struct HeldOutCost {
    double spaced;
    double continuous;
};

std::vector<LanguageModel> build_models()
{
    // In the order below; see LanguageModel::held_out_cost. French and Dutch
    // held-out prose is of the same trade as their counted texts and costs
    // less than prose at large: they are given what the others' prose costs.
    constexpr HeldOutCost held_out[] = {
        {2.10, 2.47}, {2.05, 2.51}, {2.00, 2.40}, {2.00, 2.52},
        {2.30, 2.48}, {2.00, 2.45}, {2.05, 2.60}, {2.87, 3.20},
    };
    const CompiledCounts* const compiled[] = {
        &compiled_counts_en, &compiled_counts_de, &compiled_counts_fr, &compiled_counts_es,
        &compiled_counts_it, &compiled_counts_nl, &compiled_counts_pt, &compiled_counts_pl,
    };
    constexpr std::size_t n = std::size(compiled);
    static_assert(std::size(held_out) == n);
    std::vector<LanguageModel> models(n);
    // Each model takes a while to smooth; they are built side by side.
    std::vector<std::exception_ptr> failures(n);
    const auto build = [&](std::size_t i) {
        try {
            models[i] = build_model(*compiled[i]);
            models[i].held_out_cost = held_out[i].spaced;
            models[i].held_out_continuous_cost = held_out[i].continuous;
        } catch (...) {
            failures[i] = std::current_exception();
        }
    };
    std::vector<std::thread> builders;
    for (std::size_t i = 1; i < n; ++i)
        builders.emplace_back(build, i);
    build(0);
    for (std::thread& t : builders)
        t.join();
    for (const std::exception_ptr& failure : failures) {
        if (failure)
            std::rethrow_exception(failure);
    }
    return models;
}

} // namespace

const OtherLetterCount* LanguageModel::find_other(char32_t lower) const
{
    const auto it = std::lower_bound(
        other_scores.begin(), other_scores.end(), lower,
        [](const OtherLetterCount& o, char32_t c) { return o.letter < c; });
    return it != other_scores.end() && it->letter == lower ? &*it : nullptr;
}

int LanguageModel::other_score(char32_t lower) const
{
    const OtherLetterCount* other = find_other(lower);
    return other ? other->count : other_floor;
}

const std::vector<LanguageModel>& language_models()
{
    static const std::vector<LanguageModel> models = build_models();
    return models;
}

} // namespace cipher::detail
