// The floating toolbar: the program's hub, topmost at the top edge of the
// screen. Its ten picture buttons open the converter windows, start WordPad
// or Calculator, show the help message or end the program. Traced as "FRMFLOAT".
#pragma once

#include "platform/form.h"

namespace shell {

class FloatingToolBar : public platform::Form {
    Q_OBJECT

public:
    FloatingToolBar();

protected:
    void formLoad() override;
    void formUnload() override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Form_Load();
    void Form_Unload();
    void ToolImage_Click(int index);
};

} // namespace shell
