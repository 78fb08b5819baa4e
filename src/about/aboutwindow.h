#pragma once

#include "controls/pictureface.h"

#include <QWidget>

class ClickArea;

// The About window: a picture with the credits and a drawn OK button. There is at most one;
// it is created when first used and destroyed when closed.
class AboutWindow : public QWidget {
    Q_OBJECT
public:
    // The one About window, created from its definition when there is none.
    static AboutWindow* load();
    // Closes and destroys the About window, if there is one.
    static void unload();
    // The About window, or null when none is loaded.
    static AboutWindow* instance();

    enum class Holder { about1, about2 };
    const QPixmap* background() const { return face->picture(); }
    const QPixmap& holder(Holder h) const { return face->holder(static_cast<int>(h)); }

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    AboutWindow();
    ~AboutWindow() override;
    void setBackground(Holder h) { face->showHolder(static_cast<int>(h)); }

    void OK_MouseDown(qint16 button, Qt::KeyboardModifiers shift, float x, float y);
    void OK_MouseUp(qint16 button, Qt::KeyboardModifiers shift, float x, float y);
    void OK_Click();

    PictureFace* face = nullptr;
    ClickArea* OK = nullptr;
};
