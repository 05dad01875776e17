// The About box: the title picture, closed by a double-click on the picture or
// a click on its plate. Shown without waiting.
#pragma once

#include "platform/form.h"

namespace shell {

class AboutBox : public platform::Form {
    Q_OBJECT

public:
    AboutBox();

protected:
    void formLoad() override;

private:
    void Picture1_DblClick();
    void SSPanel1_Click();
};

} // namespace shell
