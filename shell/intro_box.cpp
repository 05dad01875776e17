#include "shell/intro_box.h"

#include "shell/korval.h"
#include "shell/pictures.h"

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
    setWindowIcon(programIcon());

    m_picture = new platform::PictureBox(QStringLiteral("Picture1"), this);
    platform::placeTw(*m_picture, 0, 0, 6024, 3588);
    m_picture->setTag(kPictureTag);

    m_panel = new platform::Panel3D(QStringLiteral("SSPanel1"), m_picture);
    platform::placeTw(*m_panel, 1644, 2340, 2616, 660);
    m_panel->setTag(kPictureTag);

    m_picture->setPicture(titlePicture(m_picture->size(), m_panel->geometry(),
                                       QStringLiteral("Unit Conversion Calculator")));

    auto* tips = new QObject(this);
    tips->setObjectName(QStringLiteral("Tips1"));
    platform::showTagsAsHints(*this);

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
