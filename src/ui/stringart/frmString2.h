#pragma once
#include "pages/stringart/String2Shapes.h"
#include "pages/stringart/StringArt.h"
#include "ui/forms/form.h"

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
    Q_DECLARE_TR_FUNCTIONS(frmString2)

public:
    frmString2();

    static constexpr int kLeft = StringArt::kLeft;
    static constexpr int kLastIndex = StringArt::kLastIndex;
    // The most tics a line takes: more than the dots along the longest line
    // on the window draw nothing new and keep the window busy for seconds.
    static constexpr int kMostTics = 1000;

    QPushButton *Command1, *cmdCycle, *cmdExit, *cmdPrintIt;
    QLabel *lbTics, *lblInstructions, *lblSetPos, *lblCurrentPosition, *lblXY;
    QLineEdit *txtTics, *txtX, *txtY;
    QCheckBox* chkColorIt;
    QWidget *lne1, *Shape1, *ShpCurrentPos;
    QMenu *mnuFile, *mnuShapes;
    QAction *mnuAbout, *mnuOpen, *mnuSave, *mnuEnd, *mnuStitchCard;
    QAction *mnuCube, *mnuTriangle1, *mnuTriangle2, *mnuTetra1, *mnutetra2, *mnuOcta1, *mnuOcta2, *mnuOcta3;

    // The drawing, with its point list.
    StringArt art;
    QString DrawFileName;

    // Draws the stored drawing from its first segment on, with the typed tic
    // count and the colour the "Color lines" box asks for.
    void Redraw();
    // "Change Colors": the drawing in new random colours.
    void Colorize();

    void Form_Activate() override;
    void Form_MouseDown(int button, int shift, Single x, Single y) override;
    void Form_MouseMove(int button, int shift, Single x, Single y) override;
    void lblSetPos_Click();
    void Command1_Click();
    void cmdCycle_Click();
    void cmdExit_Click();
    void cmdPrintIt_Click();
    // "Print a Stitch Card": the drawing's points and the tics of its sides
    // at true size, numbered for stitching.
    void mnuStitchCard_Click();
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
    // The string colours: random when "Color lines" is checked, else black.
    StringArt::ColorSource Colors() const;
    // The whole part of the typed tic count; not a number when it is none.
    double TypedTics() const;
    Integer ScreenTics() const;
    // Whether the typed tic count can be drawn (or printed); if not, says
    // which counts work.
    bool TicsFit(bool printing);
    // Replaces points 1..n with a preset and draws it.
    void LoadPreset(const std::vector<ArtPoint>& points);
    void Tetrahedron(int count);
};

} // namespace gp
