#include "search/languages.h"

bool isLanguageName(const QString& text) {
    for (const Language& language : Languages)
        if (text == QStringView(language.name))
            return true;
    return false;
}
