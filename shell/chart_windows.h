// The three chart windows (dew point, heat index, wind chill): a chart picture
// in the bottom-left corner of the screen, closed by a double-click on it.
#pragma once

#include "platform/form.h"

#include <QString>

namespace shell {

struct ChartTable;

class ChartWindow : public platform::Form {
    Q_OBJECT

public:
    enum class Holder { PictureBox, Panel };
    struct Design {
        const char* name;
        const char* caption;
        double clientWidth;
        double clientHeight;
        Holder holder;      // Picture1 (a picture box) or PZPanel1 (a panel)
        double holderWidth;
        double holderHeight;
        ChartTable (*table)();
    };

    explicit ChartWindow(const Design& design);

    static const Design kDewPoint;
    static const Design kHeatIndex;
    static const Design kWindChill;

protected:
    void formLoad() override;

private:
    // Picture1_DblClick of frmDewPoint, PZPanel1_DblClick of the other two.
    void chartDblClick();
};

} // namespace shell
