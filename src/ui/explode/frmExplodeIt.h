#pragma once
#include "ui/forms/form.h"
#include "ui/forms/timer_control.h"

#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QAction;
class QPushButton;
class QRadioButton;

namespace gp {

// A small polygon on a pair of axes, scaled, moved right or up, or
// multiplied by a 2 by 2 matrix once per tick of a timer.
class frmExplodeIt : public Form {
    Q_DECLARE_TR_FUNCTIONS(frmExplodeIt)

public:
    frmExplodeIt();

    static constexpr int kPoints = 201;  // indices 0..200; 0 is not part of the shape
    // The highest whole step the "Up" picture can reach: 240 x step must stay
    // a 16-bit whole number.
    static constexpr int kUpMostSteps = 136;
    // StepNumber passes StepLimit by one before the cycle starts again.
    static constexpr int kMostSteps = 32766;

    QPushButton *cmdExit, *cmdBegin, *cmdQuit, *cmdClear, *cmdPlotPoints;
    QLabel *lblMatrix, *lblx, *lbly, *lblStart, *labelEnd, *lblSteps, *Label1;
    std::array<QLineEdit*, 11> txtX{}, txtY{};
    QLineEdit *txtStart, *txtEnd, *txtSteps, *txtr11, *txtr12, *txtr21, *txtr22;
    QGroupBox* fraChoice;
    QRadioButton *optScalar, *optUp, *optRight, *optMultiplier;
    QWidget* shpMatx;
    QMenu *mnuFile, *mnuSamples;
    QAction *mnuExit, *mnuRunner, *mnuSquares, *mnuTriangles;
    TimerControl Timer1;

    std::array<Single, kPoints> PointX{}, PointY{}, SavedX{}, SavedY{};
    Integer PointCount = 0;
    Integer NextPoint = 0;
    Integer StepNumber = 0;
    Integer StepLimit = 0;
    Single StartValue = 0, EndValue = 0, StepSize = 0;
    Single M11 = 0, M12 = 0, M21 = 0, M22 = 0;

    void PlotIt(Integer Step);
    void cmdBegin_Click();
    void Timer1_Timer();
    void Form_Activate() override;
    void mnuRunner_Click();
    void mnuSquares_Click();
    void mnuTriangles_Click();
    void cmdClear_Click();
    void Form_MouseDown(int button, int shift, Single x, Single y) override;
    void cmdPlotPoints_Click();
    void cmdQuit_Click();
    void cmdExit_Click();
    void mnuExit_Click();
    bool Form_QueryUnload() override;
    void Form_KeyDown(int keyCode, int shift) override;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void ShowPoint(int i, double x, double y);
    void LoadShape(const Single* xs, const Single* ys, int n);
    void LoadSample(const Single* xs, const Single* ys, int n);
    void RestoreSaved(bool show);
};

} // namespace gp
