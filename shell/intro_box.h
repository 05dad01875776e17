// The start-up box: a borderless picture in the middle of the screen; a
// double-click on it opens the floating toolbar.
#pragma once

#include "platform/form.h"

namespace platform {
class Panel3D;
class PictureBox;
}

namespace shell {

class IntroBox : public platform::Form {
    Q_OBJECT

public:
    IntroBox();

protected:
    void formLoad() override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Picture1_DblClick();
    void SSPanel1_DblClick();
    void openToolBar();

    platform::PictureBox* m_picture;
    platform::Panel3D* m_panel;
};

} // namespace shell
