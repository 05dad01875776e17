#include "shell/intro_box.h"

#include "shell/korval.h"
#include "shell/pictures.h"
#include "shell/title_box.h"

#include "platform/controls.h"
#include "platform/desktop.h"
#include "platform/entry.h"
#include "platform/screen.h"

#include <QCloseEvent>

namespace shell {

namespace {
const QString kPictureTag = QStringLiteral("DoubleClick to Start Velmar's Conversions");
}

IntroBox::IntroBox()
    : platform::Form(QStringLiteral("frmIntroBox"), platform::BorderStyle::None, 6036, 3600)
{
    setCaption(QStringLiteral("Velmar's IntroBox"));
    setProperty("tag", QStringLiteral("Double-Click to open program."));

    // The face first: its picture is drawn while the rest of the box is built.
    const TitleFace face = buildTitleFace(*this, QRectF(0, 0, 6024, 3588), QRectF(1644, 2340, 2616, 660),
                                          kPictureTag, QStringLiteral("Unit Conversion Calculator"));
    m_picture = face.picture;
    m_panel = face.plate;
    setWindowIcon(programIcon());

    connect(m_picture, &platform::PictureBox::doubleClicked, this,
            [this] { platform::entry([&] { Picture1_DblClick(); }); });
    connect(m_panel, &platform::Panel3D::doubleClicked, this,
            [this] { platform::entry([&] { SSPanel1_DblClick(); }); });
}

void IntroBox::formLoad()
{
    KORVAL::CenterForm(*this);
    centreOnWholeTwips(*this);
}

void IntroBox::Picture1_DblClick()
{
    openToolBar();
}

void IntroBox::SSPanel1_DblClick()
{
    openToolBar();
}

void IntroBox::openToolBar()
{
    unload();
    platform::form(QStringLiteral("frmFloatIngToolBar")).showForm();
}

void IntroBox::closeEvent(QCloseEvent* event)
{
    // Closed from outside before the toolbar exists: nothing else would be
    // left to end the program with, so closing the box ends it.
    event->ignore();
    platform::entry([&] {
        unload();
        platform::endProgram();
    });
}

} // namespace shell
