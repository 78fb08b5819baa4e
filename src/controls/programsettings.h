#pragma once

#include <QSettings>

// What the program remembers between runs, in ~/.config/versifex/versifex.conf: the matching
// options and the All Results window's place. The names are fixed, not the application's, so
// that every program and test reads the same keys; tests point the user scope elsewhere with
// QSettings::setPath.
class ProgramSettings : public QSettings {
public:
    ProgramSettings()
        : QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("versifex"),
                    QStringLiteral("versifex")) {}
};
