/*
 * Builds the borderless About form from the shared title face, with the program's version on its
 * plate. A double-click on the picture or a click on the plate unloads the form, each handler
 * running inside platform::entry. formLoad places the form with KORVAL::CenterForm and then
 * centreOnWholeTwips, in that order.
 */
#include "shell/about_box.h"

#include "shell/korval.h"
#include "shell/pictures.h"
#include "shell/title_box.h"

#include "platform/controls.h"
#include "platform/desktop.h"
#include "platform/entry.h"

namespace shell {

namespace {
const QString kCloseTag = QStringLiteral("DoubleClick to Close");
}

AboutBox::AboutBox()
    : platform::Form(QStringLiteral("frmAboutBox"), platform::BorderStyle::None, 6036, 3300)
{
    setCaption(QStringLiteral("About Velmar's Conversions"));
    setWindowIcon(programIcon());

    const auto [picture, panel] =
        buildTitleFace(*this, QRectF(0, 0, 6036, 3336), QRectF(1644, 2340, 2604, 660), kCloseTag,
                       QStringLiteral("Version %1").arg(QString::fromLatin1(platform::kVersion)));

    connect(picture, &platform::PictureBox::doubleClicked, this,
            [this] { platform::entry([&] { Picture1_DblClick(); }); });
    connect(panel, &platform::Panel3D::clicked, this,
            [this] { platform::entry([&] { SSPanel1_Click(); }); });
}

void AboutBox::formLoad()
{
    KORVAL::CenterForm(*this);
    centreOnWholeTwips(*this);
}

void AboutBox::Picture1_DblClick()
{
    unload();
}

void AboutBox::SSPanel1_Click()
{
    unload();
}

} // namespace shell
