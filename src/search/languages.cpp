#include "search/languages.h"

#include <algorithm>

const Language* findLanguage(const QString& text) {
    const auto named = [&text](const Language& language) {
        return text == QStringView(language.name);
    };
    const auto* found = std::find_if(Languages.begin(), Languages.end(), named);
    return found == Languages.end() ? nullptr : found;
}
