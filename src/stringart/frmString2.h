#pragma once
#include "String2Shapes.h"
#include "platform/form.h"

#include <array>
#include <vector>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

namespace gp {

// Point-plotting string art: clicked or typed points are chained, and every
// pair of consecutive segments is filled with strings between tic marks.
class frmString2 : public Form {
public:
    frmString2();

    // The drawing area's left edge in window twips; data x counts from here.
    static constexpr int kLeft = 1560;
    static constexpr int kLastIndex = 200;
    // The most tics a line takes: more than the dots along the longest line
    // on the window draw nothing new and keep the window busy for seconds.
    static constexpr int kMostTics = 1000;

    QPushButton *Command1, *cmdCycle, *cmdExit, *cmdPrintIt;
    QLabel *lbTics, *lblInstructions, *lblSetPos, *lblCurrentPosition, *lblXY;
    QLineEdit *txtTics, *txtX, *txtY;
    QCheckBox* chkColorIt;
    QWidget *lne1, *Shape1, *ShpCurrentPos;
    QMenu *mnuFile, *mnuShapes;
    QAction *mnuAbout, *mnuOpen, *mnuSave, *mnuEnd;
    QAction *mnuCube, *mnuTriangle1, *mnuTriangle2, *mnuTetra1, *mnutetra2, *mnuOcta1, *mnuOcta2, *mnuOcta3;

    // The point list: indices 0..200, points at 1..NumPts.
    std::array<Integer, kLastIndex + 1> PtX{}, PtY{};
    Integer NextPt = 1;
    Integer NumPts = 0;
    Integer AreaW = 0, AreaH = 0;
    Integer ColR = 0, ColG = 0, ColB = 0;
    QString DrawFileName;

    // Where the window draws: its own client area unless a test gives
    // another canvas.
    Canvas& Screen();
    void SetScreen(Canvas* c) { screen_ = c; }

    void Lin(Integer x1, Integer y1, Integer x2, Integer y2);
    void ConnectEm();
    void Colorize();
    // Draws the stored drawing from its first segment on.
    void Redraw();

    void PrintLin(Integer a, Integer b, Integer c, Integer d);
    void PrintConnectEm();
    void PrintEmColor();

    void Form_Activate() override;
    void Form_MouseDown(int button, int shift, Single x, Single y) override;
    void Form_MouseMove(int button, int shift, Single x, Single y) override;
    void lblSetPos_Click();
    void Command1_Click();
    void cmdCycle_Click();
    void cmdExit_Click();
    void cmdPrintIt_Click();
    void mnuAbout_Click();
    void mnuEnd_Click();
    void mnuOpen_Click();
    void mnuSave_Click();

    void mnuCube_Click();
    void mnuTriangle1_Click();
    void mnuTriangle2_Click();
    void mnuTetra1_Click();
    void mnutetra2_Click();
    void mnuOcta1_Click();
    void mnuOcta2_Click();
    void mnuOcta3_Click();

private:
    // Sets the string colour: random when "Color lines" is checked, else black.
    Color StringColor();
    Integer ScreenTics() const;
    // Whether the typed tic count can be drawn (or printed); if not, says
    // which counts work.
    bool TicsFit(bool printing);
    // Replaces points 1..n with a preset and draws it.
    void LoadPreset(const std::vector<ArtPoint>& points);
    void Tetrahedron(int count);
    void PrintStrings(bool colored);
    void PrintDrawing(bool colored);

    Canvas* screen_ = nullptr;
};

} // namespace gp
