#include "engine/calc_params.h"

#include <string>

#include "engine/authority_methods.h"

namespace orvanta {
namespace {

// Lower-cases with the Unicode default case mapping, as far as it can matter
// for comparing with lower-case ASCII words: A-Z fold to a-z, the Kelvin sign
// folds to "k", and capital I with dot above folds to "i" followed by a
// combining dot. No other code point lower-cases to an ASCII letter, so every
// other character is kept as it is; it can never be part of a match.
// Deliberately not locale-aware: a Turkish locale would fold the "I" of
// "(ISNA)" to a dotless i and the method would silently fall back to Kuwait.
std::u16string foldCase(std::u16string_view text) {
    std::u16string out;
    out.reserve(text.size());
    for (char16_t c : text) {
        if (c >= u'A' && c <= u'Z') {
            out.push_back(static_cast<char16_t>(c - u'A' + u'a'));
        } else if (c == u'\u212A') {
            out.push_back(u'k');
        } else if (c == u'\u0130') {
            out.push_back(u'i');
            out.push_back(u'\u0307');
        } else {
            out.push_back(c);
        }
    }
    return out;
}

template <typename Enum, std::size_t N>
struct WordRule {
    std::array<std::pair<std::u16string_view, Enum>, N> words;
    Enum fallback;
};

constexpr WordRule<CalcMethod, 7> methodWords{{{
                                                  {u"karachi", CalcMethod::Karachi},
                                                  {u"isna", CalcMethod::Isna},
                                                  {u"mwl", CalcMethod::Mwl},
                                                  {u"makkah", CalcMethod::UmmAlQura},
                                                  {u"egypt", CalcMethod::Egypt},
                                                  {u"kuwait", CalcMethod::Kuwait},
                                                  {u"custom", CalcMethod::Custom},
                                              }},
                                              CalcMethod::Kuwait};

constexpr WordRule<AsrJuristic, 2> asrWords{{{
                                                {u"shafii", AsrJuristic::Shafii},
                                                {u"hanafi", AsrJuristic::Hanafi},
                                            }},
                                            AsrJuristic::Shafii};

constexpr WordRule<HighLatAdjust, 4> highLatWords{{{
                                                      {u"no adjustment", HighLatAdjust::NoAdjustment},
                                                      {u"middle of night", HighLatAdjust::MiddleOfNight},
                                                      {u"seventh of night", HighLatAdjust::SeventhOfNight},
                                                      {u"angle/60th of night", HighLatAdjust::AngleOver60},
                                                  }},
                                                  HighLatAdjust::NoAdjustment};

// The first word in list order wins, so the order of the lists matters.
template <typename Enum, std::size_t N>
Enum firstContained(const WordRule<Enum, N>& rule, std::u16string_view text) {
    const std::u16string lower = foldCase(text);
    for (const auto& [word, value] : rule.words) {
        if (lower.find(word) != std::u16string::npos) {
            return value;
        }
    }
    return rule.fallback;
}

template <typename Enum, std::size_t N>
Enum firstEqual(const WordRule<Enum, N>& rule, std::u16string_view text) {
    const std::u16string lower = foldCase(text);
    for (const auto& [word, value] : rule.words) {
        if (lower == word) {
            return value;
        }
    }
    return rule.fallback;
}

}  // namespace

void EditedParameters::set(CustomParameter which, double value) {
    switch (which) {
    case CustomParameter::DhuhrMinutes:
        dhuhrMinutes = value;
        break;
    case CustomParameter::MaghribMinutes:
        custom.maghribInMinutes = true;
        custom.maghribAmount = value;
        break;
    case CustomParameter::IshaMinutes:
        custom.ishaInMinutes = true;
        custom.ishaAmount = value;
        break;
    case CustomParameter::FajrAngle:
        custom.fajrAngle = value;
        break;
    case CustomParameter::MaghribAngle:
        custom.maghribInMinutes = false;
        custom.maghribAmount = value;
        break;
    case CustomParameter::IshaAngle:
        custom.ishaInMinutes = false;
        custom.ishaAmount = value;
        break;
    }
}

CalcMethod methodFromItemText(std::u16string_view itemText) {
    return firstContained(methodWords, itemText);
}

AsrJuristic asrFromItemText(std::u16string_view itemText) {
    return firstContained(asrWords, itemText);
}

HighLatAdjust highLatFromItemText(std::u16string_view itemText) {
    return firstEqual(highLatWords, itemText);
}

}  // namespace orvanta

namespace orvanta {

const AuthorityMethod* authorityFromItemText(std::u16string_view itemText) {
    const std::u16string lower = foldCase(itemText);
    for (const AuthorityMethod& m : authorityMethods) {
        if (lower == foldCase(m.itemText)) {
            return &m;
        }
    }
    return nullptr;
}

}  // namespace orvanta
