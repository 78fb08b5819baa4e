/*
 * Looks languages up in the fixed table and lists their names; both lookups share one linear
 * search that returns the first match.
 */
#include "search/languages.h"

#include <algorithm>

namespace {

template <typename Names> const Language* findBy(Names names) {
    const auto* found = std::find_if(Languages.begin(), Languages.end(), names);
    // When no entry matches, find_if gives end(), which becomes nullptr; otherwise the result
    // points into the constant table.
    return found == Languages.end() ? nullptr : found;
}

} // namespace

const Language* findLanguage(const QString& text) {
    return findBy([&text](const Language& language) { return text == QStringView(language.name); });
}

const Language* findLanguageOrCode(const QString& text) {
    return findBy([&text](const Language& language) {
        return text.compare(QStringView(language.name), Qt::CaseInsensitive) == 0 ||
               text.compare(QStringView(language.code), Qt::CaseInsensitive) == 0;
    });
}

QStringList languageNames() {
    QStringList names;
    for (const Language& language : Languages)
        names << QString::fromUtf16(language.name);
    // Sorted by code unit, so "Español" comes after "English" and before "Italiano".
    names.sort();
    return names;
}
