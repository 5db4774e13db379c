<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
    <context>
        <name>Activities</name>
        <message>
            <source>Multiplication Table and Squares</source>
            <translation>Table de multiplication et carrés</translation>
        </message>
        <message>
            <source>Triangles</source>
            <translation>Triangles</translation>
        </message>
        <message>
            <source>Hexagons</source>
            <translation>Hexagones</translation>
        </message>
        <message>
            <source>Parabola</source>
            <translation>Parabole</translation>
        </message>
        <message>
            <source>RhombusCube Template</source>
            <translation>Patron de rhomboèdre</translation>
        </message>
        <message>
            <source>Folding Half Cube Template</source>
            <translation>Patron du demi-cube pliable</translation>
        </message>
        <message>
            <source>Rhombus Dodecahedron Template</source>
            <translation>Patron du dodécaèdre rhombique</translation>
        </message>
        <message>
            <source>Great Dodecagon Template</source>
            <translation>Patron du grand dodécaèdre</translation>
        </message>
        <message>
            <source>Centered Squares</source>
            <translation>Carrés centrés</translation>
        </message>
        <message>
            <source>String Art</source>
            <translation>Art filaire</translation>
        </message>
        <message>
            <source>String Art 2</source>
            <translation>Art filaire 2</translation>
        </message>
        <message>
            <source>Explode It</source>
            <translation>Explosion</translation>
        </message>
        <message>
            <source>Pyramid = 1/6 Cube</source>
            <translation>Pyramide = 1/6 de cube</translation>
        </message>
    </context>
    <context>
        <name>CalibrationBox</name>
        <message>
            <source>Calibrate with the Ruler Page</source>
            <translation>Étalonner avec la page de règles</translation>
        </message>
        <message>
            <source>The ruler page has gone to the printer "%1", printed as drawn. Measure its 10 cm square (or its 5 in square) across and down with a ruler of your own, and type what you measured, in cm, mm or in ("9.8 cm", "98 mm", "4 15/16 in"). Pages sent to this printer are then scaled to come out at true size; PDF files stay exact.</source>
            <translation>La page de règles est partie vers l'imprimante « %1 », imprimée telle quelle. Mesurez son carré de 10 cm (ou son carré de 5 po) en largeur et en hauteur avec votre propre règle, et tapez ce que vous avez mesuré, en cm, mm ou po (« 9,8 cm », « 98 mm », « 4 15/16 in »). Les pages envoyées à cette imprimante sont alors mises à l'échelle pour sortir en vraie grandeur ; les fichiers PDF restent exacts.</translation>
        </message>
        <message>
            <source>&amp;Across:</source>
            <translation>&amp;Largeur :</translation>
        </message>
        <message>
            <source>&amp;Down:</source>
            <translation>&amp;Hauteur :</translation>
        </message>
        <message>
            <source>measure across</source>
            <translation>mesure en largeur</translation>
        </message>
        <message>
            <source>measure down</source>
            <translation>mesure en hauteur</translation>
        </message>
        <message>
            <source>Calibrate</source>
            <translation>Étalonner</translation>
        </message>
    </context>
    <context>
        <name>CopiesQuestion</name>
        <message>
            <source>Print %1 copies of "%2" on %3?</source>
            <translation>Imprimer %1 exemplaires de « %2 » sur %3 ?</translation>
        </message>
        <message>
            <source>&amp;Don't ask again until the program is restarted</source>
            <translation>&amp;Ne plus demander avant le redémarrage du programme</translation>
        </message>
        <message>
            <source>&amp;Print</source>
            <translation>&amp;Imprimer</translation>
        </message>
        <message>
            <source>Print &amp;1 Copy</source>
            <translation>Imprimer &amp;1 exemplaire</translation>
        </message>
    </context>
    <context>
        <name>Messages</name>
        <message>
            <source>Invalid property value: a line width must be from 1 to 32767</source>
            <translation>Valeur de propriété non valide : l'épaisseur d'un trait doit aller de 1 à 32767</translation>
        </message>
        <message>
            <source>Invalid property value: a line style must be 0 (solid) or 1 (dashed)</source>
            <translation>Valeur de propriété non valide : un style de trait doit être 0 (plein) ou 1 (tirets)</translation>
        </message>
        <message>
            <source>Invalid property value: the orientation must be 1 or 2</source>
            <translation>Valeur de propriété non valide : l'orientation doit être 1 ou 2</translation>
        </message>
        <message>
            <source>an empty field</source>
            <translation>un champ vide</translation>
        </message>
        <message>
            <source>The %1 must be a number of inches or a length with its unit, such as 1.5, 1 1/2, 4 cm or 30 mm, not %2.</source>
            <translation>Pour %1, il faut un nombre de pouces ou une longueur avec son unité, comme 1,5 ; 1 1/2 ; 4 cm ou 30 mm, et non %2.</translation>
        </message>
        <message>
            <source>The %1 must be a number such as %2, not %3.</source>
            <translation>Pour %1, il faut un nombre comme %2, et non %3.</translation>
        </message>
        <message>
            <source>The %1 must be %2, not %3.</source>
            <translation>Pour %1, il faut %2, et non %3.</translation>
        </message>
        <message>
            <source>cm</source>
            <translation>cm</translation>
        </message>
        <message>
            <source>mm</source>
            <translation>mm</translation>
        </message>
        <message>
            <source>inches</source>
            <translation>pouces</translation>
        </message>
        <message>
            <source>inch</source>
            <translation>pouce</translation>
        </message>
        <message>
            <source>in</source>
            <translation>po</translation>
        </message>
        <message>
            <source>from %1 to %2</source>
            <translation>de %1 à %2</translation>
        </message>
        <message>
            <source>a whole number of points such as 2</source>
            <translation>un nombre entier de points comme 2</translation>
        </message>
        <message>
            <source>The %1 must be at least %2%3, not %4.</source>
            <translation>Pour %1, il faut au moins %2%3, et non %4.</translation>
        </message>
        <message>
            <source>A %1 of %2%3 %4. The smallest %1 that works%5 is %6.</source>
            <translation>Avec %1 à %2%3, %4. La plus petite valeur qui convient%5 pour %1 est %6.</translation>
        </message>
        <message>
            <source>A %1 of %2 does not fit this paper%3. The largest %1 %4%5 is %6.</source>
            <translation>Avec %1 à %2%3, la page ne tient pas sur ce papier. La plus grande valeur %4%5 pour %1 est %6.</translation>
        </message>
        <message>
            <source>thickness</source>
            <translation>l'épaisseur</translation>
        </message>
        <message>
            <source>The thickness must be from %1 to 32767 (only its whole part counts), not %2.</source>
            <translation>L'épaisseur doit aller de %1 à 32767 (seule la partie entière compte), et non %2.</translation>
        </message>
        <message>
            <source>takes too many lines for one page</source>
            <translation>il y a trop de traits pour une page</translation>
        </message>
        <message>
            <source>that works</source>
            <translation>qui convient</translation>
        </message>
        <message>
            <source>Overflow</source>
            <translation>Dépassement de capacité</translation>
        </message>
        <message>
            <source>Division by zero</source>
            <translation>Division par zéro</translation>
        </message>
        <message>
            <source>Type mismatch</source>
            <translation>Type incompatible</translation>
        </message>
        <message>
            <source>Printer</source>
            <translation>Imprimante</translation>
        </message>
        <message>
            <source>Path/File access error: %1 (%2)</source>
            <translation>Erreur d'accès au chemin ou au fichier : %1 (%2)</translation>
        </message>
        <message>
            <source>not a regular file</source>
            <translation>pas un fichier ordinaire</translation>
        </message>
        <message>
            <source>larger than %1 bytes</source>
            <translation>plus de %1 octets</translation>
        </message>
        <message>
            <source>Bad file name or number</source>
            <translation>Nom ou numéro de fichier incorrect</translation>
        </message>
        <message>
            <source>File not found: %1</source>
            <translation>Fichier introuvable : %1</translation>
        </message>
        <message>
            <source>Device I/O error: %1 (%2)</source>
            <translation>Erreur d'entrée-sortie du périphérique : %1 (%2)</translation>
        </message>
        <message>
            <source>Bad file mode</source>
            <translation>Mode de fichier incorrect</translation>
        </message>
        <message>
            <source>Device I/O error: %1</source>
            <translation>Erreur d'entrée-sortie du périphérique : %1</translation>
        </message>
        <message>
            <source>Input past end of file</source>
            <translation>Lecture au-delà de la fin du fichier</translation>
        </message>
        <message>
            <source>Line thick</source>
            <translation>Épaisseur</translation>
        </message>
        <message>
            <source>width</source>
            <translation>la largeur</translation>
        </message>
        <message>
            <source>Width</source>
            <translation>Largeur</translation>
        </message>
        <message>
            <source>height</source>
            <translation>la hauteur</translation>
        </message>
        <message>
            <source>Height</source>
            <translation>Hauteur</translation>
        </message>
        <message>
            <source>The width must be at most %1, not %2.</source>
            <translation>La largeur doit être d'au plus %1, et non %2.</translation>
        </message>
        <message>
            <source>The width must be at least %1, not %2.</source>
            <translation>La largeur doit être d'au moins %1, et non %2.</translation>
        </message>
        <message>
            <source> with a %1 of %2</source>
            <translation> avec %1 à %2</translation>
        </message>
        <message>
            <source>gives too many cells for this page</source>
            <translation>il y a trop de cases pour cette page</translation>
        </message>
        <message>
            <source>No cells of this size fit this paper; try a width and height of 0.5 inch.</source>
            <translation>Aucune case de cette taille ne tient sur ce papier ; essayez une largeur et une hauteur de 0,5 pouce.</translation>
        </message>
        <message>
            <source>Thickness</source>
            <translation>Épaisseur</translation>
        </message>
        <message>
            <source>length</source>
            <translation>la longueur</translation>
        </message>
        <message>
            <source>Length</source>
            <translation>Longueur</translation>
        </message>
        <message>
            <source>The length must be %1 for %2, not %3.</source>
            <translation>La longueur doit être %1 pour %2, et non %3.</translation>
        </message>
        <message>
            <source>scaling factor</source>
            <translation>le facteur d'échelle</translation>
        </message>
        <message>
            <source>Scaling Factor</source>
            <translation>Facteur d'échelle</translation>
        </message>
        <message>
            <source>No length gives a honeycomb on this paper.</source>
            <translation>Aucune longueur ne donne de nid d'abeilles sur ce papier.</translation>
        </message>
        <message>
            <source>Hexagon grid, %1</source>
            <translation>Réseau hexagonal, %1</translation>
        </message>
        <message>
            <source>a target</source>
            <translation>une cible</translation>
        </message>
        <message>
            <source>Hexagon target, %1, scale %2</source>
            <translation>Cible hexagonale, %1, échelle %2</translation>
        </message>
        <message>
            <source>hexagons inscribed on an edge</source>
            <translation>des hexagones inscrits sur un côté</translation>
        </message>
        <message>
            <source>Inscribed hexagons, %1, scale %2</source>
            <translation>Hexagones inscrits, %1, échelle %2</translation>
        </message>
        <message>
            <source>coefficient a</source>
            <translation>le coefficient a</translation>
        </message>
        <message>
            <source>1, 0.5, 1/2 or -2</source>
            <translation>1 ; 0,5 ; 1/2 ou -2</translation>
        </message>
        <message>
            <source>The thickness must be at most 32767 (only its whole part counts; under 2 it is drawn as 2), not %1.</source>
            <translation>L'épaisseur doit être d'au plus 32767 (seule la partie entière compte ; en dessous de 2, elle est tracée à 2), et non %1.</translation>
        </message>
        <message>
            <source>Parabola, y = %1x^2</source>
            <translation>Parabole, y = %1x^2</translation>
        </message>
        <message>
            <source>y = %1x^2</source>
            <translation>y = %1x^2</translation>
        </message>
        <message>
            <source>Puzzle pieces</source>
            <translation>Pièces de puzzle</translation>
        </message>
        <message>
            <source>The printer's printable area, %1 x %2 in, is too small for the ruler page, which needs %3 x %4 in.</source>
            <translation>La zone imprimable de l'imprimante, %1 × %2 po, est trop petite pour la page de règles, qui demande %3 × %4 po.</translation>
        </message>
        <message>
            <source>Ruler Page</source>
            <translation>Page de règles</translation>
        </message>
        <message>
            <source>Ruler page</source>
            <translation>Page de règles</translation>
        </message>
        <message>
            <source>Grid Pages: does this printer print at true size?</source>
            <translation>Grid Pages : cette imprimante imprime-t-elle en vraie grandeur ?</translation>
        </message>
        <message>
            <source>5 in</source>
            <translation>5 po</translation>
        </message>
        <message>
            <source>10 cm</source>
            <translation>10 cm</translation>
        </message>
        <message>
            <source>Measure the rulers and the squares with a ruler of your own: the large square is 5 in</source>
            <translation>Mesurez les règles et les carrés avec votre propre règle : le grand carré mesure 5 po</translation>
        </message>
        <message>
            <source>(12.7 cm) on each side, the small one 10 cm (3.94 in). If they are off, the printer or its</source>
            <translation>(12,7 cm) de côté, le petit 10 cm (3,94 po). S'ils sont faux, l'imprimante ou son pilote</translation>
        </message>
        <message>
            <source>driver scales the pages: turn off "fit to page" or "scale to fit" in its settings, and print</source>
            <translation>met les pages à l'échelle : désactivez « ajuster à la page » dans ses réglages, puis imprimez</translation>
        </message>
        <message>
            <source>this page again.</source>
            <translation>de nouveau cette page.</translation>
        </message>
        <message>
            <source>The products of the table pass 32767</source>
            <translation>Les produits de la table dépassent 32767</translation>
        </message>
        <message>
            <source>Name this chart: </source>
            <translation>Donne un nom à ce tableau : </translation>
        </message>
        <message>
            <source>Multiplication table, %1</source>
            <translation>Table de multiplication, %1</translation>
        </message>
        <message>
            <source>Square grid, %1</source>
            <translation>Quadrillage, %1</translation>
        </message>
        <message>
            <source>Centred squares, %1</source>
            <translation>Carrés centrés, %1</translation>
        </message>
        <message>
            <source>1 degree</source>
            <translation>1 degré</translation>
        </message>
        <message>
            <source>%1 degrees</source>
            <translation>%1 degrés</translation>
        </message>
        <message>
            <source>angle</source>
            <translation>l'angle</translation>
        </message>
        <message>
            <source>a number of degrees such as 60</source>
            <translation>un nombre de degrés comme 60</translation>
        </message>
        <message>
            <source>Angle</source>
            <translation>Angle</translation>
        </message>
        <message>
            <source>The angle must be from 1 to 89 degrees (only its whole part counts), not %1.</source>
            <translation>L'angle doit aller de 1 à 89 degrés (seule la partie entière compte), et non %1.</translation>
        </message>
        <message>
            <source>at most %1 degrees</source>
            <translation>d'au plus %1 degrés</translation>
        </message>
        <message>
            <source>from %1 to %2 degrees</source>
            <translation>de %1 à %2 degrés</translation>
        </message>
        <message>
            <source>An %1 side at %2 does not fit on the page: make the length at most %3 %4 or the angle %5.</source>
            <translation>Un côté de %1 à %2 ne tient pas sur la page : prenez une longueur d'au plus %3 %4 ou un angle %5.</translation>
        </message>
        <message>
            <source>A %1 side at %2 does not fit on the page: make the length at most %3 %4 or the angle %5.</source>
            <translation>Un côté de %1 à %2 ne tient pas sur la page : prenez une longueur d'au plus %3 %4 ou un angle %5.</translation>
        </message>
        <message>
            <source>Length and Angle</source>
            <translation>Longueur et angle</translation>
        </message>
        <message>
            <source>The angle must be from %1 to %2 degrees for a length of %3, not %4.</source>
            <translation>Pour une longueur de %3, l'angle doit aller de %1 à %2 degrés, et non %4.</translation>
        </message>
        <message>
            <source> at %1</source>
            <translation> à %1</translation>
        </message>
        <message>
            <source> at this angle</source>
            <translation> à cet angle</translation>
        </message>
        <message>
            <source>No length gives a page at %1.</source>
            <translation>Aucune longueur ne donne de page à %1.</translation>
        </message>
        <message>
            <source>No length gives a page at %1 on this paper.</source>
            <translation>Aucune longueur ne donne de page à %1 sur ce papier.</translation>
        </message>
        <message>
            <source>Triangle grid, %1, %2 degrees</source>
            <translation>Réseau triangulaire, %1, %2 degrés</translation>
        </message>
        <message>
            <source>Great dodecahedron template</source>
            <translation>Patron du grand dodécaèdre</translation>
        </message>
        <message>
            <source>Half cube template</source>
            <translation>Patron du demi-cube</translation>
        </message>
        <message>
            <source>One-sixth cube pyramid template</source>
            <translation>Patron de la pyramide un sixième de cube</translation>
        </message>
        <message>
            <source>Rhombi-cube template</source>
            <translation>Patron du rhomboèdre</translation>
        </message>
        <message>
            <source>Rhombic dodecahedron template</source>
            <translation>Patron du dodécaèdre rhombique</translation>
        </message>
        <message>
            <source>Print It still prints any side that fits the paper.</source>
            <translation>« Imprimer » imprime quand même tout côté qui tient sur le papier.</translation>
        </message>
        <message>
            <source>Type a side length such as 1.5 (inches), 4 cm or 30 mm.</source>
            <translation>Tapez une longueur de côté comme 1,5 (pouces), 4 cm ou 30 mm.</translation>
        </message>
        <message>
            <source>Type a side length of at least %1.</source>
            <translation>Tapez une longueur de côté d'au moins %1.</translation>
        </message>
        <message>
            <source>A side of %1 is too small to show here.</source>
            <translation>Un côté de %1 est trop petit pour être montré ici.</translation>
        </message>
        <message>
            <source>Print It tells the smallest side the page can take.</source>
            <translation>« Imprimer » indique le plus petit côté que la page accepte.</translation>
        </message>
        <message>
            <source>A side of %1 is too large to show here.</source>
            <translation>Un côté de %1 est trop grand pour être montré ici.</translation>
        </message>
        <message>
            <source>Side Length</source>
            <translation>Longueur du côté</translation>
        </message>
        <message>
            <source>side length</source>
            <translation>la longueur du côté</translation>
        </message>
        <message>
            <source>that prints a whole net on it</source>
            <translation>qui y imprime un patron entier</translation>
        </message>
        <message>
            <source>No side length prints a whole net on this paper.</source>
            <translation>Aucune longueur de côté n'imprime un patron entier sur ce papier.</translation>
        </message>
        <message>
            <source>%1, %2</source>
            <translation>%1, %2</translation>
        </message>
        <message>
            <source>The %1 is empty: %2.</source>
            <translation>Le champ pour %1 est vide : %2.</translation>
        </message>
        <message>
            <source>"%1" can not be used for the %2: %3.</source>
            <translation>« %1 » ne convient pas pour %2 : %3.</translation>
        </message>
        <message>
            <source>type a distance such as 0.5 or 1/2 (inches), 1 cm or 12 mm</source>
            <translation>tapez une distance comme 0,5 ou 1/2 (pouces), 1 cm ou 12 mm</translation>
        </message>
        <message>
            <source>distance between tics</source>
            <translation>la distance entre les graduations</translation>
        </message>
        <message>
            <source>type a distance %1</source>
            <translation>tapez une distance %1</translation>
        </message>
        <message>
            <source>Distance</source>
            <translation>Distance</translation>
        </message>
        <message>
            <source>The fill-in colour needs a distance of at least %1 %2 (at most %3 tics); "%4" gives %5 tics, so the strings are drawn without the colour.</source>
            <translation>La couleur de remplissage demande une distance d'au moins %1 %2 (au plus %3 graduations) ; « %4 » donne %5 graduations : les fils sont donc tracés sans la couleur.</translation>
        </message>
        <message>
            <source>Stick curves, %1 degrees, %2 %3</source>
            <translation>Courbes de fils, %1 degrés, %2 %3</translation>
        </message>
        <message>
            <source>MultiDrawing1 draws the angles 10, 20, ... up to the typed angle, which can be at most 170 degrees</source>
            <translation>Multidessin1 trace les angles 10, 20, ... jusqu'à l'angle tapé, qui peut aller jusqu'à 170 degrés</translation>
        </message>
        <message>
            <source>Angle Error</source>
            <translation>Erreur d'angle</translation>
        </message>
        <message>
            <source>MultiDrawing1 takes a distance from %1 to %2</source>
            <translation>Multidessin1 accepte une distance de %1 à %2</translation>
        </message>
        <message>
            <source>You must enter an angle &gt;10 and &lt; 170</source>
            <translation>Vous devez saisir un angle &gt; 10 et &lt; 170</translation>
        </message>
        <message>
            <source>a number of degrees such as 54</source>
            <translation>un nombre de degrés comme 54</translation>
        </message>
        <message>
            <source>%1; the angle box is empty.</source>
            <translation>%1 ; la case de l'angle est vide.</translation>
        </message>
        <message>
            <source>%1; "%2" is not such an angle.</source>
            <translation>%1 ; « %2 » n'est pas un tel angle.</translation>
        </message>
        <message>
            <source>Subscript out of range</source>
            <translation>Indice hors limites</translation>
        </message>
        <message>
            <source>String art, %1 tics</source>
            <translation>Art filaire, %1 graduations</translation>
        </message>
        <message>
            <source>Steps must be a whole number such as 10, not %1.</source>
            <translation>Le nombre de pas doit être un nombre entier comme 10, et non %1.</translation>
        </message>
        <message>
            <source>The interval must be a whole number of thousandths of seconds such as 500, not %1. The timer keeps its interval of %2.</source>
            <translation>L'intervalle doit être un nombre entier de millièmes de seconde comme 500, et non %1. La minuterie garde son intervalle de %2.</translation>
        </message>
        <message>
            <source>%1 files (*.%2)</source>
            <translation>Fichiers %1 (*.%2)</translation>
        </message>
        <message>
            <source>Run-time error: %1</source>
            <translation>Erreur d'exécution : %1</translation>
        </message>
        <message>
            <source>Out of memory: the command needed more memory than there is, and was stopped.</source>
            <translation>Mémoire insuffisante : la commande demandait plus de mémoire qu'il n'y en a, et a été arrêtée.</translation>
        </message>
        <message>
            <source>Run-time error: an unexpected fault stopped the command.</source>
            <translation>Erreur d'exécution : une erreur inattendue a arrêté la commande.</translation>
        </message>
        <message>
            <source>Invalid property value: a timer interval must be from 0 to 65535</source>
            <translation>Valeur de propriété non valide : l'intervalle d'une minuterie doit aller de 0 à 65535</translation>
        </message>
        <message>
            <source>The number of tics on each line is empty: type a whole number such as 15.</source>
            <translation>Le nombre de graduations par ligne est vide : tapez un nombre entier comme 15.</translation>
        </message>
        <message>
            <source>number of tics on each line</source>
            <translation>le nombre de graduations par ligne</translation>
        </message>
        <message>
            <source>a whole number such as 15</source>
            <translation>un nombre entier comme 15</translation>
        </message>
        <message>
            <source>File: %1 could not be saved: %2.</source>
            <translation>Fichier : %1 n'a pas pu être enregistré : %2.</translation>
        </message>
        <message>
            <source>"%1"</source>
            <translation>« %1 »</translation>
        </message>
        <message>
            <source>neither DISPLAY nor WAYLAND_DISPLAY is set</source>
            <translation>ni DISPLAY ni WAYLAND_DISPLAY n'est défini</translation>
        </message>
        <message>
            <source>the X display %1 does not answer</source>
            <translation>l'affichage X %1 ne répond pas</translation>
        </message>
        <message>
            <source>the X display answers, but Qt's X11 support (package libqt6gui6) is missing</source>
            <translation>l'affichage X répond, mais la prise en charge de X11 par Qt (paquet libqt6gui6) manque</translation>
        </message>
        <message>
            <source>the Wayland display %1 does not answer</source>
            <translation>l'affichage Wayland %1 ne répond pas</translation>
        </message>
        <message>
            <source>the Wayland display answers, but Qt's Wayland support (package qt6-wayland) is not installed</source>
            <translation>l'affichage Wayland répond, mais la prise en charge de Wayland par Qt (paquet qt6-wayland) n'est pas installée</translation>
        </message>
        <message>
            <source>QT_QPA_PLATFORM is %1, and %2</source>
            <translation>QT_QPA_PLATFORM vaut %1, et %2</translation>
        </message>
        <message>
            <source>no display (%1); Grid Pages opens windows and needs a desktop session.</source>
            <translation>pas d'affichage (%1) ; Grid Pages ouvre des fenêtres et a besoin d'une session de bureau.</translation>
        </message>
        <message>
            <source>; its old content could not be put back (%1)</source>
            <translation> ; son ancien contenu n'a pas pu être remis (%1)</translation>
        </message>
        <message>
            <source>Prick each hole. Stitch 1 to 1, 2 to 2, ... The curve appears where the threads cross.</source>
            <translation>Perce chaque trou. Couds 1 avec 1, 2 avec 2, ... La courbe apparaît là où les fils se croisent.</translation>
        </message>
        <message>
            <source>%1 x %2 in</source>
            <translation>%1 × %2 po</translation>
        </message>
        <message>
            <source>A stitch card needs holes at least %1 apart, so %2 is too small a distance between tics.</source>
            <translation>Une carte à broder demande des trous espacés d'au moins %1 : %2 est donc une distance entre les graduations trop petite.</translation>
        </message>
        <message>
            <source>At a distance between tics of %1 the arms hold fewer than 3 holes each; a stitch card needs 3 or more: type a distance of at most %2.</source>
            <translation>Avec une distance entre les graduations de %1, les côtés portent moins de 3 trous chacun ; une carte à broder en demande 3 ou plus : tapez une distance d'au plus %2.</translation>
        </message>
        <message>
            <source>The holes are too close together for numbers, so the card has none.
Numbers need a distance between tics of at least %1.</source>
            <translation>Les trous sont trop rapprochés pour des numéros : la carte n'en a donc pas.
Les numéros demandent une distance entre les graduations d'au moins %1.</translation>
        </message>
        <message>
            <source>The holes are too close together for numbers, so the card has none.</source>
            <translation>Les trous sont trop rapprochés pour des numéros : la carte n'en a donc pas.</translation>
        </message>
        <message>
            <source>At a distance between tics of %1 the stitch card is %2, larger than the printable area of %3: type a smaller distance.</source>
            <translation>Avec une distance entre les graduations de %1, la carte à broder mesure %2, plus que la zone imprimable de %3 : tapez une distance plus petite.</translation>
        </message>
        <message>
            <source>Stitch card, %1 degrees, %2 %3</source>
            <translation>Carte à broder, %1 degrés, %2 %3</translation>
        </message>
        <message>
            <source>A stitch card needs 3 or more holes on each side, so the number of tics on each line must be 2 or more.</source>
            <translation>Une carte à broder demande 3 trous ou plus sur chaque côté : le nombre de graduations par ligne doit donc être de 2 ou plus.</translation>
        </message>
        <message>
            <source>With %1 tics on each line the holes of the drawing's shortest side are less than %2 apart, too close to prick: type at most %3 tics for a stitch card.</source>
            <translation>Avec %1 graduations par ligne, les trous du plus court côté du dessin sont espacés de moins de %2, trop près pour être percés : tapez au plus %3 graduations pour une carte à broder.</translation>
        </message>
        <message>
            <source>The drawing has a side too short for 3 holes %1 apart, so it gives no stitch card.</source>
            <translation>Le dessin a un côté trop court pour 3 trous espacés de %1 : il ne donne donc pas de carte à broder.</translation>
        </message>
        <message>
            <source>The holes are too close together for numbers, so the card has none.
Numbers need %1 tics on each line or fewer.</source>
            <translation>Les trous sont trop rapprochés pour des numéros : la carte n'en a donc pas.
Les numéros demandent %1 graduations par ligne ou moins.</translation>
        </message>
        <message>
            <source>With %1 tics on each line the stitch card has too many holes for one page: type fewer tics.</source>
            <translation>Avec %1 graduations par ligne, la carte à broder a trop de trous pour une page : tapez moins de graduations.</translation>
        </message>
        <message>
            <source>The stitch card of this drawing is %1, larger than the printable area of %2.</source>
            <translation>La carte à broder de ce dessin mesure %1, plus que la zone imprimable de %2.</translation>
        </message>
        <message>
            <source>Stitch card, %1 tics</source>
            <translation>Carte à broder, %1 graduations</translation>
        </message>
        <message>
            <source>Print a Stitch &amp;Card</source>
            <translation>Imprimer une &amp;carte à broder</translation>
        </message>
        <message>
            <source>the Stitch Card</source>
            <translation>la carte à broder</translation>
        </message>
        <message>
            <source>Number of tics</source>
            <translation>Nombre de graduations</translation>
        </message>
        <message>
            <source>You may not print a shape with less than three points</source>
            <translation>Vous ne pouvez pas imprimer une figure de moins de trois points</translation>
        </message>
        <message>
            <source>Need More Points</source>
            <translation>Il faut plus de points</translation>
        </message>
    </context>
    <context>
        <name>PagePreview</name>
        <message>
            <source>"Print" saves it as a PDF file in the folder "%1".</source>
            <translation>« Imprimer » l'enregistre en fichier PDF dans le dossier « %1 ».</translation>
        </message>
        <message>
            <source>"Print" sends it to the printer "%1", %2.</source>
            <translation>« Imprimer » l'envoie à l'imprimante « %1 », %2.</translation>
        </message>
        <message>
            <source>%1 paper, %2 x %3 in; printable area %4 x %5 in.</source>
            <translation>Papier %1, %2 × %3 po ; zone imprimable %4 × %5 po.</translation>
        </message>
        <message>
            <source>Preview: %1</source>
            <translation>Aperçu : %1</translation>
        </message>
        <message>
            <source>Show printable &amp;area</source>
            <translation>Afficher la &amp;zone imprimable</translation>
        </message>
        <message>
            <source>The screen does not report its size, so "Actual Size" may not show the page at its true size.</source>
            <translation>L'écran n'indique pas sa taille : « Taille réelle » peut donc ne pas montrer la page en vraie grandeur.</translation>
        </message>
        <message>
            <source>&amp;Print</source>
            <translation>&amp;Imprimer</translation>
        </message>
        <message>
            <source>&amp;Save as PDF...</source>
            <translation>&amp;Enregistrer en PDF...</translation>
        </message>
        <message>
            <source>Zoom &amp;Out</source>
            <translation>Zoom &amp;arrière</translation>
        </message>
        <message>
            <source>Zoom &amp;In</source>
            <translation>Zoom a&amp;vant</translation>
        </message>
        <message>
            <source>&amp;Whole Page</source>
            <translation>&amp;Page entière</translation>
        </message>
        <message>
            <source>Page &amp;Width</source>
            <translation>&amp;Largeur de page</translation>
        </message>
        <message>
            <source>Actual Si&amp;ze</source>
            <translation>&amp;Taille réelle</translation>
        </message>
        <message>
            <source>&amp;Close</source>
            <translation>&amp;Fermer</translation>
        </message>
        <message>
            <source>The printer is calibrated: the page is drawn on the printable area made smaller by its factors and prints %1; a PDF file saved from here is as drawn.</source>
            <translation>L'imprimante est étalonnée : la page est dessinée sur la zone imprimable réduite par ses facteurs et s'imprime %1 ; un fichier PDF enregistré d'ici est tel que dessiné.</translation>
        </message>
    </context>
    <context>
        <name>PrintStrip</name>
        <message>
            <source>Choose the printer and copies</source>
            <translation>Choisir l'imprimante et les exemplaires</translation>
        </message>
        <message>
            <source>Where the page went</source>
            <translation>Où la page est allée</translation>
        </message>
        <message>
            <source>&amp;To: %1</source>
            <translation>&amp;Vers : %1</translation>
        </message>
    </context>
    <context>
        <name>PrinterChoiceBox</name>
        <message>
            <source>Printer and Copies</source>
            <translation>Imprimante et exemplaires</translation>
        </message>
        <message>
            <source>The system's default printer</source>
            <translation>Imprimante par défaut du système</translation>
        </message>
        <message>
            <source>The system's default printer (%1)</source>
            <translation>Imprimante par défaut du système (%1)</translation>
        </message>
        <message>
            <source>%1 (not set up)</source>
            <translation>%1 (non configurée)</translation>
        </message>
        <message>
            <source>Printers</source>
            <translation>Imprimantes</translation>
        </message>
        <message>
            <source>The print service does not answer, so its printers are not listed.</source>
            <translation>Le service d'impression ne répond pas : ses imprimantes ne sont donc pas listées.</translation>
        </message>
        <message>
            <source>&amp;Printer:</source>
            <translation>&amp;Imprimante :</translation>
        </message>
        <message>
            <source>&amp;Copies of each page:</source>
            <translation>&amp;Exemplaires de chaque page :</translation>
        </message>
        <message>
            <source>The printer and copies chosen hold until Grid Pages ends: they could not be kept for the next time in "%1".</source>
            <translation>L'imprimante et les exemplaires choisis valent jusqu'à la fermeture de Grid Pages : ils n'ont pas pu être conservés pour la prochaine fois dans « %1 ».</translation>
        </message>
        <message>
            <source>Pages print on %1.</source>
            <translation>Les pages s'impriment sur %1.</translation>
        </message>
        <message>
            <source>Calibrate with the R&amp;uler Page...</source>
            <translation>Étalonner avec la page de &amp;règles...</translation>
        </message>
        <message>
            <source>R&amp;eset</source>
            <translation>Réiniti&amp;aliser</translation>
        </message>
        <message>
            <source>The calibration of the printer "%1" could not be reset in "%2".</source>
            <translation>L'étalonnage de l'imprimante « %1 » n'a pas pu être réinitialisé dans « %2 ».</translation>
        </message>
        <message>
            <source>Pages are saved as PDF files in the folder given with --pdf just now, and PDF files always stay exact.</source>
            <translation>Les pages sont en ce moment enregistrées en fichiers PDF dans le dossier donné avec --pdf, et les fichiers PDF restent toujours exacts.</translation>
        </message>
        <message>
            <source>PDF files, saved or with --pdf, always stay exact.</source>
            <translation>Les fichiers PDF, enregistrés ou avec --pdf, restent toujours exacts.</translation>
        </message>
        <message>
            <source>With no default printer known, there is none to calibrate: choose a printer to calibrate it. %1</source>
            <translation>Aucune imprimante par défaut n'est connue, il n'y en a donc aucune à étalonner : choisissez une imprimante pour l'étalonner. %1</translation>
        </message>
        <message>
            <source>Calibrated: pages sent to "%1" print %2, to come out at true size on it. %3</source>
            <translation>Étalonnée : les pages envoyées à « %1 » s'impriment %2, pour y sortir en vraie grandeur. %3</translation>
        </message>
        <message>
            <source>Not calibrated: pages sent to "%1" print as drawn. %2</source>
            <translation>Non étalonnée : les pages envoyées à « %1 » s'impriment telles que dessinées. %2</translation>
        </message>
    </context>
    <context>
        <name>SquareGridForm</name>
        <message>
            <source>Squares</source>
            <translation>Carrés</translation>
        </message>
        <message>
            <source>Width (inches)</source>
            <translation>Largeur (pouces)</translation>
        </message>
        <message>
            <source>Print It</source>
            <translation>Imprimer</translation>
        </message>
        <message>
            <source>E&amp;xit</source>
            <translation>&amp;Quitter</translation>
        </message>
        <message>
            <source>Height (inches)</source>
            <translation>Hauteur (pouces)</translation>
        </message>
        <message>
            <source>Line thick</source>
            <translation>Épaisseur</translation>
        </message>
        <message>
            <source>Puzzle Shape Thing</source>
            <translation>Pièces de puzzle</translation>
        </message>
        <message>
            <source>Puzzle Shapes</source>
            <translation>Pièces de puzzle</translation>
        </message>
    </context>
    <context>
        <name>TemplateForm</name>
        <message>
            <source>Great Dodecagon Template</source>
            <translation>Patron du grand dodécaèdre</translation>
        </message>
        <message>
            <source>Side Length (inches)</source>
            <translation>Longueur du côté (pouces)</translation>
        </message>
        <message>
            <source>This makes a template for a Great Dodecagon, raised five pointed stars on each face.</source>
            <translation>Ceci imprime le patron d'un grand dodécaèdre, avec une étoile à cinq branches en relief sur chaque face.</translation>
        </message>
        <message>
            <source>Cut around the outer edge.  Fold the solid lines forward and the dotted line back.</source>
            <translation>Découpez le contour extérieur. Pliez les traits pleins vers l'avant et les pointillés vers l'arrière.</translation>
        </message>
        <message>
            <source>What is it?</source>
            <translation>Qu'est-ce que c'est ?</translation>
        </message>
        <message>
            <source>The you will print a template on paper like the one shown on this screen.  if you change the length of a side you must exit then return to refresh the screen to see the size.  You need two star like shapes to make the solid.</source>
            <translation>Vous imprimerez un patron comme celui montré à l'écran. Si vous changez la longueur du côté, quittez puis revenez pour voir la nouvelle taille à l'écran. Il faut deux formes en étoile pour construire le solide.</translation>
        </message>
        <message>
            <source>How do I put it together?</source>
            <translation>Comment l'assembler ?</translation>
        </message>
        <message>
            <source>Fold the dotted lines back and the solid lines forward.  Fold the triangles together to make small pyramids.  These pyramids fold into the solid.  When you get all the pyramids together you have a star with extra pyramids off each edge.  Once you get the two stars with extra pyramids off each edge done.  Tape the two of them together so the extra pyramids alternate around the middle of the solid.</source>
            <translation>Pliez les pointillés vers l'arrière et les traits pleins vers l'avant. Repliez les triangles pour former de petites pyramides. Ces pyramides forment le solide. Une fois toutes les pyramides assemblées, vous obtenez une étoile avec une pyramide de plus sur chaque arête. Quand les deux étoiles sont prêtes, collez-les ensemble de sorte que les pyramides en plus alternent autour du milieu du solide.</translation>
        </message>
        <message>
            <source>Folding Half Cube Template</source>
            <translation>Patron du demi-cube pliable</translation>
        </message>
        <message>
            <source>Side Length : (inches)</source>
            <translation>Longueur du côté : (pouces)</translation>
        </message>
        <message>
            <source>This makes a template for the folding puzzle which forms a cube and a stellated solid.</source>
            <translation>Ceci imprime le patron du casse-tête pliable qui forme un cube et un solide étoilé.</translation>
        </message>
        <message>
            <source>Cut on solid lines, fold on the dashed lines.  Tape where the edges meet.</source>
            <translation>Coupez sur les traits pleins, pliez sur les tirets. Collez là où les bords se rejoignent.</translation>
        </message>
        <message>
            <source>Info #1</source>
            <translation>Info nº 1</translation>
        </message>
        <message>
            <source>You should see 6 congruent shapes here.  They are made up of 3 squares and 6 triangles.  Some lines overlap.  Cut on all the solid lines to cut them out.  Fold on the dotted to get a shape which is half of a cube.  The triangle vertexes will all meet at what would be the center of the cube.  Two of these shapes will form a cube.</source>
            <translation>Vous devriez voir ici 6 formes superposables, faites chacune de 3 carrés et 6 triangles. Certains traits se chevauchent. Découpez-les en suivant tous les traits pleins. Pliez sur les pointillés pour obtenir une forme qui est la moitié d'un cube. Les sommets des triangles se rejoignent tous au centre du cube. Deux de ces formes forment un cube.</translation>
        </message>
        <message>
            <source>8 half cubes forms a Cube and Stellated shape</source>
            <translation>8 demi-cubes forment un cube et un solide étoilé</translation>
        </message>
        <message>
            <source>You can place 8 of these together to form a large cube.  The large cube has a large hole in it which is a stellated shape.  You may also place 8 half-cubes together to get the stellated solid.  If you tape the half-cubes together just right (8 symmetrical unions), you may bend or fold the half cubes from the cube to the Stellated shape and back.</source>
            <translation>On peut en assembler 8 pour former un grand cube. Ce grand cube contient un grand creux en forme de solide étoilé. On peut aussi assembler 8 demi-cubes pour obtenir le solide étoilé. En collant les demi-cubes exactement comme il faut (8 jonctions symétriques), on peut les plier du cube au solide étoilé et inversement.</translation>
        </message>
        <message>
            <source>Folding One-Sixth Cube Pyramid</source>
            <translation>Pyramide pliable, un sixième de cube</translation>
        </message>
        <message>
            <source>Side Length: (inches)</source>
            <translation>Longueur du côté : (pouces)</translation>
        </message>
        <message>
            <source>This makes a pyramid which is one-sixth of a cube. Use it to make the stellated octahedron which folds.  You need 24 of them.</source>
            <translation>Ceci imprime une pyramide qui est un sixième de cube. Elle sert à construire l'octaèdre étoilé pliable. Il en faut 24.</translation>
        </message>
        <message>
            <source>Cut on the solid and fold on the dotted lines.  Tape where the edges meet.</source>
            <translation>Coupez sur les traits pleins et pliez sur les pointillés. Collez là où les bords se rejoignent.</translation>
        </message>
        <message>
            <source>Info</source>
            <translation>Info</translation>
        </message>
        <message>
            <source>You should see 4 congruent shapes here.  They are made up of 1 squares and 4 triangles.  Cut on all the solid lines to cut them out.  Fold on the dotted to get a shape which is one-sixth of a cube.  The triangle vertexes will all meet at what would be the center of the cube.  Six of these shapes will form a cube.</source>
            <translation>Vous devriez voir ici 4 formes superposables, faites chacune d'un carré et de 4 triangles. Découpez-les en suivant tous les traits pleins. Pliez sur les pointillés pour obtenir une forme qui est un sixième de cube. Les sommets des triangles se rejoignent tous au centre du cube. Six de ces formes forment un cube.</translation>
        </message>
        <message>
            <source>You can place 3 of these together to form a half cube.  Use 8 of the half cubes to make a stellated shape.  If you tape the half-cubes together just right (8 symmetrical unions), you may bend or fold the half cubes from the cube to the Stellated shape and back to a cube.</source>
            <translation>On peut en assembler 3 pour former un demi-cube. Avec 8 demi-cubes, on construit un solide étoilé. En collant les demi-cubes exactement comme il faut (8 jonctions symétriques), on peut les plier du cube au solide étoilé, puis de nouveau en cube.</translation>
        </message>
        <message>
            <source>RhombusCube Layout Printing</source>
            <translation>Impression du patron de rhomboèdre</translation>
        </message>
        <message>
            <source>This makes a template for the folding puzzle to form four rhombus faced dodecahedrons.</source>
            <translation>Ceci imprime le patron du casse-tête pliable qui forme quatre dodécaèdres rhombiques.</translation>
        </message>
        <message>
            <source>Cut on the solid lines and fold on the dashed lines.</source>
            <translation>Coupez sur les traits pleins et pliez sur les tirets.</translation>
        </message>
        <message>
            <source>This is called a rhombi-cube because it has 6 congruent faces which are Rhombi.  Like taking a square and slide it to get a rhombus.  Take a cube and slide all its faces to get a 'rhombi-cube'.  Four of the rhombi-cubes form a packing dodecahedron.  You may note the Bee-hive like interfaces at each vertex.</source>
            <translation>On l'appelle rhomboèdre parce que ses 6 faces superposables sont des losanges. Comme on fait glisser un carré pour obtenir un losange, on fait glisser toutes les faces d'un cube pour obtenir un « rhomboèdre ». Quatre rhomboèdres forment un dodécaèdre qui pave l'espace. On remarque à chaque sommet des jonctions semblables à celles d'une ruche.</translation>
        </message>
        <message>
            <source>Connecting them</source>
            <translation>Les assembler</translation>
        </message>
        <message>
            <source>If you connect 16 of the rhombi-cubes in a particular orientation, you can fold them into 4 of the dodecahedrons.  The 4 dodecahedrons can be in different orientations to each other.  One certain connection will fold from one orientation of the dodecahedrons to another.</source>
            <translation>Si vous assemblez 16 rhomboèdres dans une certaine orientation, vous pouvez les plier en 4 dodécaèdres. Les 4 dodécaèdres peuvent être orientés différemment les uns par rapport aux autres. Un certain assemblage se plie d'une orientation des dodécaèdres à une autre.</translation>
        </message>
        <message>
            <source>Rhombus Dodecahedron Template</source>
            <translation>Patron du dodécaèdre rhombique</translation>
        </message>
        <message>
            <source>If you print more than one template, you will cut out a smaller rhombi.  Remove them.   The template only contains large rhombi.</source>
            <translation>Si vous imprimez plus d'un patron, vous découperez aussi de petits losanges. Retirez-les. Le patron ne contient que de grands losanges.</translation>
        </message>
        <message>
            <source>Cut on the solid lines.  Fold on the dashed lines.</source>
            <translation>Coupez sur les traits pleins. Pliez sur les tirets.</translation>
        </message>
        <message>
            <source>This shape is formed by 12 faces.  It can also be made up using 4 rhombi-cubes.  This shape is a packing solid.  It packs space without gaps and Bees use something similar.</source>
            <translation>Ce solide a 12 faces. On peut aussi le construire avec 4 rhomboèdres. Il pave l'espace sans laisser de vide, et les abeilles utilisent quelque chose de semblable.</translation>
        </message>
        <message>
            <source>Print It</source>
            <translation>Imprimer</translation>
        </message>
        <message>
            <source>E&amp;xit</source>
            <translation>&amp;Quitter</translation>
        </message>
        <message>
            <source>Template preview</source>
            <translation>Aperçu du patron</translation>
        </message>
        <message>
            <source>Nets for a side length of %1, at 5/9 of their printed size</source>
            <translation>Patrons pour une longueur de côté de %1, aux 5/9 de leur taille imprimée</translation>
        </message>
        <message>
            <source>nothing</source>
            <translation>rien</translation>
        </message>
        <message>
            <source>Template</source>
            <translation>Patron</translation>
        </message>
        <message>
            <source>&amp;Info</source>
            <translation>&amp;Info</translation>
        </message>
    </context>
    <context>
        <name>frmExplodeIt</name>
        <message>
            <source>Explode It</source>
            <translation>Explosion</translation>
        </message>
        <message>
            <source>File</source>
            <translation>Fichier</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>Quitter</translation>
        </message>
        <message>
            <source>Samples</source>
            <translation>Exemples</translation>
        </message>
        <message>
            <source>Runner</source>
            <translation>Coureur</translation>
        </message>
        <message>
            <source>Squares</source>
            <translation>Carrés</translation>
        </message>
        <message>
            <source>Triangles</source>
            <translation>Triangles</translation>
        </message>
        <message>
            <source>Matrix for points:</source>
            <translation>Matrice des points :</translation>
        </message>
        <message>
            <source>Choice</source>
            <translation>Choix</translation>
        </message>
        <message>
            <source>Scalar</source>
            <translation>Scalaire</translation>
        </message>
        <message>
            <source>Up</source>
            <translation>Haut</translation>
        </message>
        <message>
            <source>Right</source>
            <translation>Droite</translation>
        </message>
        <message>
            <source>Multiplier</source>
            <translation>Matrice</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>Début</translation>
        </message>
        <message>
            <source>End</source>
            <translation>Fin</translation>
        </message>
        <message>
            <source>Steps</source>
            <translation>Pas</translation>
        </message>
        <message>
            <source>This is a matrix multiplier which will change the shape.  The Steps number is the only part used.</source>
            <translation>C'est un multiplicateur matriciel qui transforme la figure. Seul le nombre de pas est utilisé.</translation>
        </message>
        <message>
            <source>Begin</source>
            <translation>Jouer</translation>
        </message>
        <message>
            <source>Quit</source>
            <translation>Stop</translation>
        </message>
        <message>
            <source>New Graph</source>
            <translation>Effacer</translation>
        </message>
        <message>
            <source>Plot Points</source>
            <translation>Tracer</translation>
        </message>
        <message>
            <source>Point %1 x</source>
            <translation>Point %1 x</translation>
        </message>
        <message>
            <source>Point %1 y</source>
            <translation>Point %1 y</translation>
        </message>
        <message>
            <source>Multiplier row 1 column 1</source>
            <translation>Matrice ligne 1 colonne 1</translation>
        </message>
        <message>
            <source>Multiplier row 1 column 2</source>
            <translation>Matrice ligne 1 colonne 2</translation>
        </message>
        <message>
            <source>Multiplier row 2 column 1</source>
            <translation>Matrice ligne 2 colonne 1</translation>
        </message>
        <message>
            <source>Multiplier row 2 column 2</source>
            <translation>Matrice ligne 2 colonne 2</translation>
        </message>
        <message>
            <source>Explode It graph</source>
            <translation>Graphe d'« Explosion »</translation>
        </message>
        <message>
            <source>A shape of %1 point on a pair of axes, step %2%3</source>
            <translation>Une figure de %1 point dans un repère, étape %2%3</translation>
        </message>
        <message>
            <source>A shape of %1 points on a pair of axes, step %2%3</source>
            <translation>Une figure de %1 points dans un repère, étape %2%3</translation>
        </message>
        <message>
            <source>, animating</source>
            <translation>, en animation</translation>
        </message>
        <message>
            <source>start value</source>
            <translation>la valeur de début</translation>
        </message>
        <message>
            <source>end value</source>
            <translation>la valeur de fin</translation>
        </message>
        <message>
            <source>matrix entry</source>
            <translation>le coefficient de la matrice</translation>
        </message>
        <message>
            <source>0.5, 1,5 or 1/2</source>
            <translation>0.5 ; 1,5 ou 1/2</translation>
        </message>
        <message>
            <source>"%1" can not be used for Steps: Steps must be a number from 1 to %2, the animation takes that many steps from Start to End before it begins again.</source>
            <translation>« %1 » ne convient pas pour Pas : il faut un nombre de 1 à %2, le nombre de pas de l'animation de Début à Fin avant qu'elle ne recommence.</translation>
        </message>
        <message>
            <source>"%1" can not be used for Steps with Up chosen: Steps can be at most %2, the shape cannot climb further.</source>
            <translation>« %1 » ne convient pas pour Pas avec « Haut » choisi : il en faut au plus %2, la figure ne peut pas monter plus haut.</translation>
        </message>
        <message>
            <source>With Up chosen the shape can climb at most %1 steps, and Steps is %2. The animation has stopped; press Begin to start it again.</source>
            <translation>Avec « Haut », la figure peut monter d'au plus %1 pas, et Pas vaut %2. L'animation s'est arrêtée ; appuyez sur « Jouer » pour la relancer.</translation>
        </message>
        <message>
            <source>Enter the interval in thousandths of seconds</source>
            <translation>Saisissez l'intervalle en millièmes de seconde</translation>
        </message>
        <message>
            <source>Time interval</source>
            <translation>Intervalle de temps</translation>
        </message>
        <message>
            <source>"%1" can not be used for the interval: it must be a whole number of thousandths of seconds from 0 to 32767. The timer keeps its interval of %2.</source>
            <translation>« %1 » ne convient pas comme intervalle : il faut un nombre entier de millièmes de seconde de 0 à 32767. La minuterie garde son intervalle de %2.</translation>
        </message>
    </context>
    <context>
        <name>frmGrids</name>
        <message>
            <source>Types of Grid Pages</source>
            <translation>Types de pages quadrillées</translation>
        </message>
        <message>
            <source>E&amp;xit</source>
            <translation>&amp;Quitter</translation>
        </message>
        <message>
            <source>&amp;Printer</source>
            <translation>&amp;Imprimante</translation>
        </message>
        <message>
            <source>Printer and &amp;Copies...</source>
            <translation>Imprimante et &amp;exemplaires...</translation>
        </message>
        <message>
            <source>Print a &amp;Ruler Page</source>
            <translation>Imprimer une page de &amp;règles</translation>
        </message>
        <message>
            <source>the Ruler Page</source>
            <translation>Page de règles</translation>
        </message>
        <message>
            <source>Printer and &amp;Copies (%1)...</source>
            <translation>Imprimante et &amp;exemplaires (%1)...</translation>
        </message>
        <message>
            <source>&amp;Language</source>
            <translation>&amp;Langue</translation>
        </message>
        <message>
            <source>&amp;System</source>
            <translation>Langue du &amp;système</translation>
        </message>
        <message>
            <source>&amp;About</source>
            <translation>À &amp;propos</translation>
        </message>
        <message>
            <source>Grid Pages, version %1

Grid paper, polyhedron nets, string art and a matrix animation for geometry lessons, printed at true size.

Pages print on %2.</source>
            <translation>Grid Pages, version %1

Papier quadrillé, patrons de polyèdres, art filaire et une animation matricielle pour les cours de géométrie, imprimés en vraie grandeur.

Les pages s'impriment sur %2.</translation>
        </message>
        <message>
            <source>About Grid Pages</source>
            <translation>À propos de Grid Pages</translation>
        </message>
        <message>
            <source>The language could not be kept in "%1".</source>
            <translation>La langue n'a pas pu être enregistrée dans « %1 ».</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>Langue</translation>
        </message>
        <message>
            <source>Grid Pages speaks the language chosen when it is started again.</source>
            <translation>Grid Pages parlera la langue choisie à son prochain démarrage.</translation>
        </message>
    </context>
    <context>
        <name>frmHexagon</name>
        <message>
            <source>Hexagons</source>
            <translation>Hexagones</translation>
        </message>
        <message>
            <source>Length (inches)</source>
            <translation>Longueur (pouces)</translation>
        </message>
        <message>
            <source>Print It</source>
            <translation>Imprimer</translation>
        </message>
        <message>
            <source>E&amp;xit</source>
            <translation>&amp;Quitter</translation>
        </message>
        <message>
            <source>Thickness (points)</source>
            <translation>Épaisseur (points)</translation>
        </message>
        <message>
            <source>Inscribed on edge</source>
            <translation>Inscrits sur un côté</translation>
        </message>
        <message>
            <source>Scaling Factor:</source>
            <translation>Échelle :</translation>
        </message>
        <message>
            <source>Target</source>
            <translation>Cible</translation>
        </message>
        <message>
            <source>Hexagon Grid</source>
            <translation>Réseau hexagonal</translation>
        </message>
        <message>
            <source>Inscribed on Edge</source>
            <translation>Inscrits sur un côté</translation>
        </message>
    </context>
    <context>
        <name>frmParabola</name>
        <message>
            <source>Draw a Parabola</source>
            <translation>Tracer une parabole</translation>
        </message>
        <message>
            <source>Width (a x^2)  a=</source>
            <translation>Coefficient (a x^2)  a =</translation>
        </message>
        <message>
            <source>Graph It</source>
            <translation>Tracer</translation>
        </message>
        <message>
            <source>E&amp;xit</source>
            <translation>&amp;Quitter</translation>
        </message>
        <message>
            <source>Thickness (points)</source>
            <translation>Épaisseur (points)</translation>
        </message>
        <message>
            <source>Parabola Graph</source>
            <translation>Courbe de la parabole</translation>
        </message>
    </context>
    <context>
        <name>frmSquares</name>
        <message>
            <source>Squares</source>
            <translation>Carrés</translation>
        </message>
        <message>
            <source>Multiplication table</source>
            <translation>Table de multiplication</translation>
        </message>
    </context>
    <context>
        <name>frmSquares2</name>
        <message>
            <source>Centered Squares</source>
            <translation>Carrés centrés</translation>
        </message>
    </context>
    <context>
        <name>frmStickCurves</name>
        <message>
            <source>Stick Curves</source>
            <translation>Courbes de fils</translation>
        </message>
        <message>
            <source>Angle =</source>
            <translation>Angle =</translation>
        </message>
        <message>
            <source>Distance=</source>
            <translation>Distance =</translation>
        </message>
        <message>
            <source>Draw It</source>
            <translation>Tracer</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>Quitter</translation>
        </message>
        <message>
            <source>MultiDrawing1</source>
            <translation>Multidessin1</translation>
        </message>
        <message>
            <source>Print It</source>
            <translation>Imprimer</translation>
        </message>
        <message>
            <source>Double side it</source>
            <translation>Doubler le côté</translation>
        </message>
        <message>
            <source>Fill-in Color</source>
            <translation>Remplissage</translation>
        </message>
        <message>
            <source>Random Color</source>
            <translation>Au hasard</translation>
        </message>
        <message>
            <source>Both Sides = </source>
            <translation>Deux côtés = </translation>
        </message>
        <message>
            <source>No Color</source>
            <translation>Sans couleur</translation>
        </message>
        <message>
            <source>Stick curves drawing area</source>
            <translation>Zone de dessin des courbes de fils</translation>
        </message>
        <message>
            <source>Draw It draws an angle of %1 degrees with tics %2 apart, %3, %4</source>
            <translation>Tracer trace un angle de %1 degrés avec des graduations espacées de %2, %3, %4</translation>
        </message>
        <message>
            <source>doubled into a rhombus</source>
            <translation>doublé en losange</translation>
        </message>
        <message>
            <source>one side</source>
            <translation>un côté</translation>
        </message>
        <message>
            <source>not coloured</source>
            <translation>sans couleur</translation>
        </message>
        <message>
            <source>both sides in one colour</source>
            <translation>les deux côtés d'une couleur</translation>
        </message>
        <message>
            <source>in random colours</source>
            <translation>en couleurs au hasard</translation>
        </message>
    </context>
    <context>
        <name>frmString2</name>
        <message>
            <source>String Art Point Plotting</source>
            <translation>Art filaire point par point</translation>
        </message>
        <message>
            <source>Clear It</source>
            <translation>Effacer</translation>
        </message>
        <message>
            <source>Number of tics on each line:</source>
            <translation>Graduations par ligne :</translation>
        </message>
        <message>
            <source>Click in the area.  After the third point is set the Strings will be connected.</source>
            <translation>Cliquez dans la zone. Après le troisième point, les fils seront tendus.</translation>
        </message>
        <message>
            <source>The area is anywhereat the right, click with longer segments</source>
            <translation>La zone est à droite ; cliquez loin pour de longs segments</translation>
        </message>
        <message>
            <source> Set Position  X    ,   Y</source>
            <translation> Placer le point  X  ;  Y</translation>
        </message>
        <message>
            <source>Click here to use the point you enter.</source>
            <translation>Cliquez ici pour utiliser le point saisi.</translation>
        </message>
        <message>
            <source>Current Position</source>
            <translation>Position actuelle</translation>
        </message>
        <message>
            <source>Color lines</source>
            <translation>Lignes colorées</translation>
        </message>
        <message>
            <source>Change Colors</source>
            <translation>Changer les couleurs</translation>
        </message>
        <message>
            <source>Start or stop the line to change colors</source>
            <translation>Activer ou arrêter le changement de couleur des lignes</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>Quitter</translation>
        </message>
        <message>
            <source>Print It</source>
            <translation>Imprimer</translation>
        </message>
        <message>
            <source>Your points will be put on Paper.</source>
            <translation>Vos points seront imprimés sur papier.</translation>
        </message>
        <message>
            <source>&amp;File</source>
            <translation>&amp;Fichier</translation>
        </message>
        <message>
            <source>About</source>
            <translation>À propos</translation>
        </message>
        <message>
            <source>&amp;Open</source>
            <translation>&amp;Ouvrir</translation>
        </message>
        <message>
            <source>&amp;Save</source>
            <translation>&amp;Enregistrer</translation>
        </message>
        <message>
            <source>End</source>
            <translation>Quitter</translation>
        </message>
        <message>
            <source>&amp;Shapes</source>
            <translation>F&amp;ormes</translation>
        </message>
        <message>
            <source>&amp;Cube</source>
            <translation>&amp;Cube</translation>
        </message>
        <message>
            <source>&amp;Triangle1</source>
            <translation>&amp;Triangle1</translation>
        </message>
        <message>
            <source>Triangle2</source>
            <translation>Triangle2</translation>
        </message>
        <message>
            <source>Tetrahedron1</source>
            <translation>Tétraèdre1</translation>
        </message>
        <message>
            <source>Tetrahedron2</source>
            <translation>Tétraèdre2</translation>
        </message>
        <message>
            <source>&amp;Octagon1</source>
            <translation>&amp;Octogone1</translation>
        </message>
        <message>
            <source>Octagon2</source>
            <translation>Octogone2</translation>
        </message>
        <message>
            <source>Octagon3</source>
            <translation>Octogone3</translation>
        </message>
        <message>
            <source>Set Position X</source>
            <translation>Placer le point X</translation>
        </message>
        <message>
            <source>Set Position Y</source>
            <translation>Placer le point Y</translation>
        </message>
        <message>
            <source>String art drawing area</source>
            <translation>Zone de dessin de l'art filaire</translation>
        </message>
        <message>
            <source>String art drawing area, %1 point</source>
            <translation>Zone de dessin de l'art filaire, %1 point</translation>
        </message>
        <message>
            <source>String art drawing area, %1 points</source>
            <translation>Zone de dessin de l'art filaire, %1 points</translation>
        </message>
        <message>
            <source>String Art</source>
            <translation>Art filaire</translation>
        </message>
        <message>
            <source>Number of tics</source>
            <translation>Nombre de graduations</translation>
        </message>
        <message>
            <source>"%1" can not be used for the number of tics on each line: type a number %2; only its whole part counts.</source>
            <translation>« %1 » ne convient pas pour le nombre de graduations par ligne : tapez un nombre %2 ; seule la partie entière compte.</translation>
        </message>
        <message>
            <source>from 1 to %1 to print the strings</source>
            <translation>de 1 à %1 pour imprimer les fils</translation>
        </message>
        <message>
            <source>up to %1 (0 or less draws no strings)</source>
            <translation>jusqu'à %1 (0 ou moins ne trace aucun fil)</translation>
        </message>
        <message>
            <source>X of the point</source>
            <translation>X du point</translation>
        </message>
        <message>
            <source>Y of the point</source>
            <translation>Y du point</translation>
        </message>
        <message>
            <source>100, as Current Position shows them</source>
            <translation>100, comme « Position actuelle » les affiche</translation>
        </message>
        <message>
            <source>Coordinate Error</source>
            <translation>Erreur de coordonnées</translation>
        </message>
        <message>
            <source>Your point is outside the area. X can not be greater than %1 and Y can not be greater than %2 .</source>
            <translation>Votre point est hors de la zone. X ne peut pas dépasser %1 et Y ne peut pas dépasser %2.</translation>
        </message>
        <message>
            <source>Click around on the area at the right or enter a coordinate and click in the set position.  Your strings will start forming.  Change the tic marks to 25 or more for the Shapes menu.  These are set shapes.  You may print them also.</source>
            <translation>Cliquez dans la zone de droite, ou saisissez une coordonnée et cliquez sur « Placer le point ». Vos fils commencent à se former. Pour le menu Formes, mettez 25 graduations ou plus. Ce sont des formes toutes faites. Vous pouvez aussi les imprimer.</translation>
        </message>
        <message>
            <source>Info About Program</source>
            <translation>À propos du programme</translation>
        </message>
        <message>
            <source>You have not made a string art drawing of more than 2 points yet.</source>
            <translation>Vous n'avez pas encore fait de dessin d'art filaire de plus de 2 points.</translation>
        </message>
        <message>
            <source>Need a drawing to Save!</source>
            <translation>Il faut un dessin pour enregistrer !</translation>
        </message>
        <message>
            <source>Enter the name of the file you want to Save:</source>
            <translation>Saisissez le nom du fichier à enregistrer :</translation>
        </message>
        <message>
            <source>Save File Name</source>
            <translation>Nom du fichier à enregistrer</translation>
        </message>
        <message>
            <source>You cancelled the Save.</source>
            <translation>Vous avez annulé l'enregistrement.</translation>
        </message>
        <message>
            <source>File: %1 has been stored successfully</source>
            <translation>Fichier : %1 a bien été enregistré</translation>
        </message>
        <message>
            <source>Saved</source>
            <translation>Enregistré</translation>
        </message>
        <message>
            <source>You will erase the current string art drawing.</source>
            <translation>Vous allez effacer le dessin d'art filaire actuel.</translation>
        </message>
        <message>
            <source>Are You sure?</source>
            <translation>Êtes-vous sûr ?</translation>
        </message>
        <message>
            <source>File reading has been cancelled</source>
            <translation>La lecture du fichier a été annulée</translation>
        </message>
        <message>
            <source>Cancelled Open</source>
            <translation>Ouverture annulée</translation>
        </message>
        <message>
            <source>Enter the name of the file you want to Open:</source>
            <translation>Saisissez le nom du fichier à ouvrir :</translation>
        </message>
        <message>
            <source>Open File Name</source>
            <translation>Nom du fichier à ouvrir</translation>
        </message>
        <message>
            <source>Open has been cancelled.</source>
            <translation>L'ouverture a été annulée.</translation>
        </message>
        <message>
            <source>You may not print a shape with less than three points</source>
            <translation>Vous ne pouvez pas imprimer une figure de moins de trois points</translation>
        </message>
        <message>
            <source>Need More Points</source>
            <translation>Il faut plus de points</translation>
        </message>
        <message>
            <source> Do you want the shape Scaled to the width and height of the paper?</source>
            <translation> Voulez-vous mettre la figure à l'échelle de la largeur et de la hauteur du papier ?</translation>
        </message>
        <message>
            <source>Make Width of paper?</source>
            <translation>À la taille du papier ?</translation>
        </message>
        <message>
            <source>All the points lie on one straight line across or down the page, so the shape can not be scaled to the paper. Print it without scaling instead.</source>
            <translation>Tous les points sont sur une même droite horizontale ou verticale : la figure ne peut donc pas être mise à l'échelle du papier. Imprimez-la plutôt sans mise à l'échelle.</translation>
        </message>
        <message>
            <source>Do you want random colors?</source>
            <translation>Voulez-vous des couleurs au hasard ?</translation>
        </message>
        <message>
            <source>Colors?</source>
            <translation>Couleurs ?</translation>
        </message>
    </context>
    <context>
        <name>frmTriangle</name>
        <message>
            <source>Triangle grids</source>
            <translation>Réseaux triangulaires</translation>
        </message>
        <message>
            <source>Length (inches)</source>
            <translation>Longueur (pouces)</translation>
        </message>
        <message>
            <source>Angle (degrees)</source>
            <translation>Angle (degrés)</translation>
        </message>
        <message>
            <source>Thickness (points)</source>
            <translation>Épaisseur (points)</translation>
        </message>
        <message>
            <source>E&amp;xit</source>
            <translation>&amp;Quitter</translation>
        </message>
        <message>
            <source>Print It</source>
            <translation>Imprimer</translation>
        </message>
        <message>
            <source>Triangle Grid</source>
            <translation>Réseau triangulaire</translation>
        </message>
    </context>
    <context>
        <name>gp::Calibration</name>
        <message>
            <source>The calibration of the printer "%1" could not be kept in "%2": pages sent to it print as drawn.</source>
            <translation>L'étalonnage de l'imprimante « %1 » n'a pas pu être conservé dans « %2 » : les pages qui lui sont envoyées s'impriment telles que dessinées.</translation>
        </message>
        <message>
            <source>Pages sent to "%1" print %2.</source>
            <translation>Les pages envoyées à « %1 » s'impriment %2.</translation>
        </message>
        <message>
            <source>%1 % larger %2</source>
            <translation>%1 % plus grandes %2</translation>
        </message>
        <message>
            <source>%1 % smaller %2</source>
            <translation>%1 % plus petites %2</translation>
        </message>
        <message>
            <source>The %1, %2, is too far from the ruler page's squares for Grid Pages to correct: on a printer at most 10 % off, the 10 cm square measures from %3 to %4 cm and the 5 in square from %5 to %6 in. Measure the square again; if it is that far off, the printer or its driver scales the pages: turn off "fit to page" in its settings.</source>
            <translation>La %1, %2, est trop loin des carrés de la page de règles pour que Grid Pages la corrige : sur une imprimante décalée d'au plus 10 %, le carré de 10 cm mesure de %3 à %4 cm et le carré de 5 po de %5 à %6 po. Mesurez de nouveau le carré ; s'il est si loin, l'imprimante ou son pilote met les pages à l'échelle : désactivez « ajuster à la page » dans ses réglages.</translation>
        </message>
        <message>
            <source>as drawn</source>
            <translation>telles que dessinées</translation>
        </message>
        <message>
            <source>%1 and %2</source>
            <translation>%1 et %2</translation>
        </message>
        <message>
            <source>across</source>
            <translation>en largeur</translation>
        </message>
        <message>
            <source>down</source>
            <translation>en hauteur</translation>
        </message>
        <message>
            <source>%1, calibrated</source>
            <translation>%1, étalonnée</translation>
        </message>
    </context>
    <context>
        <name>gp::Form</name>
        <message>
            <source>&amp;Page</source>
            <translation>&amp;Page</translation>
        </message>
        <message>
            <source>Preview %1...</source>
            <translation>Aperçu : %1...</translation>
        </message>
        <message>
            <source>Save %1 as PDF...</source>
            <translation>Enregistrer en PDF : %1...</translation>
        </message>
    </context>
    <context>
        <name>gp::Printer</name>
        <message>
            <source>Printer error: the print system's library (libcups2) cannot be loaded: %1.</source>
            <translation>Erreur d'imprimante : la bibliothèque du système d'impression (libcups2) ne peut pas être chargée : %1.</translation>
        </message>
        <message>
            <source>The page preview cannot be shown: its module could not be loaded (%1).</source>
            <translation>L'aperçu de la page ne peut pas être affiché : son module n'a pas pu être chargé (%1).</translation>
        </message>
        <message>
            <source>the print service cut the connection off</source>
            <translation>le service d'impression a coupé la connexion</translation>
        </message>
        <message>
            <source>its reply could not be read</source>
            <translation>sa réponse n'a pas pu être lue</translation>
        </message>
        <message>
            <source>no reply</source>
            <translation>pas de réponse</translation>
        </message>
        <message>
            <source>Sent to the printer "%1", %2.</source>
            <translation>Envoyée à l'imprimante « %1 », %2.</translation>
        </message>
        <message>
            <source>The page could not be saved: the folder "%1" does not exist.</source>
            <translation>La page n'a pas pu être enregistrée : le dossier « %1 » n'existe pas.</translation>
        </message>
        <message>
            <source>The page could not be saved in the folder "%1" (%2). Nothing was written there.</source>
            <translation>La page n'a pas pu être enregistrée dans le dossier « %1 » (%2). Rien n'y a été écrit.</translation>
        </message>
        <message>
            <source>Saved as "%1".</source>
            <translation>Enregistrée sous « %1 ».</translation>
        </message>
        <message>
            <source>or choose another printer under "Printer" on the main menu</source>
            <translation>ou choisissez une autre imprimante sous « Imprimante » dans le menu principal</translation>
        </message>
        <message>
            <source>The print server "%1" does not answer, so the page cannot be printed. Check that it is on and can be reached, and try again.</source>
            <translation>Le serveur d'impression « %1 » ne répond pas : la page ne peut donc pas être imprimée. Vérifiez qu'il est allumé et joignable, puis réessayez.</translation>
        </message>
        <message>
            <source>The page cannot be printed: the print service (CUPS) is not answering (it took the request and gave no reply). To print, restart it, for example with "sudo systemctl restart cups".</source>
            <translation>La page ne peut pas être imprimée : le service d'impression (CUPS) ne répond pas (il a reçu la demande sans donner de réponse). Pour imprimer, redémarrez-le, par exemple avec « sudo systemctl restart cups ».</translation>
        </message>
        <message>
            <source>This computer has no print service (CUPS is not installed), so the page cannot be printed. To print, install it, for example with "sudo apt-get install cups", and set up the printer.</source>
            <translation>Cet ordinateur n'a pas de service d'impression (CUPS n'est pas installé) : la page ne peut donc pas être imprimée. Pour imprimer, installez-le, par exemple avec « sudo apt-get install cups », puis configurez l'imprimante.</translation>
        </message>
        <message>
            <source>The print service (CUPS) is not running, so the page cannot be printed. To print, start it, for example with "sudo systemctl start cups".</source>
            <translation>Le service d'impression (CUPS) n'est pas lancé : la page ne peut donc pas être imprimée. Pour imprimer, démarrez-le, par exemple avec « sudo systemctl start cups ».</translation>
        </message>
        <message>
            <source>The printer "%1" is stopped. Resume it in the system's printer settings (%2), and try again.</source>
            <translation>L'imprimante « %1 » est arrêtée. Reprenez-la dans les réglages d'impression du système (%2), puis réessayez.</translation>
        </message>
        <message>
            <source>The printer "%1" is not accepting jobs. Let it accept jobs in the system's printer settings (%2), and try again.</source>
            <translation>L'imprimante « %1 » n'accepte pas de travaux. Autorisez-les dans les réglages d'impression du système (%2), puis réessayez.</translation>
        </message>
        <message>
            <source>The printer "%1" chosen under "Printer" on the main menu is not set up on this computer any more. Choose another printer there, and try again.</source>
            <translation>L'imprimante « %1 » choisie sous « Imprimante » dans le menu principal n'est plus configurée sur cet ordinateur. Choisissez-y une autre imprimante, puis réessayez.</translation>
        </message>
        <message>
            <source>The printer "%1" asks for a user name and password, which this program cannot give: print to another printer or ask whoever runs it.</source>
            <translation>L'imprimante « %1 » demande un nom d'utilisateur et un mot de passe, que ce programme ne peut pas fournir : imprimez sur une autre imprimante ou demandez à la personne qui la gère.</translation>
        </message>
        <message>
            <source>The printer "%1" cannot be used (%2). Check it in the system's printer settings (%3), and try again.</source>
            <translation>L'imprimante « %1 » ne peut pas être utilisée (%2). Vérifiez-la dans les réglages d'impression du système (%3), puis réessayez.</translation>
        </message>
        <message>
            <source>The print service (CUPS) could not say which printer to use (%1). Check the printers in the system's printer settings, and try again.</source>
            <translation>Le service d'impression (CUPS) n'a pas pu indiquer quelle imprimante utiliser (%1). Vérifiez les imprimantes dans les réglages d'impression du système, puis réessayez.</translation>
        </message>
        <message>
            <source>There is no default printer set up. To print, choose a printer under "Printer" &gt; "Printer and Copies..." on the main menu.</source>
            <translation>Aucune imprimante par défaut n'est configurée. Pour imprimer, choisissez une imprimante sous « Imprimante » &gt; « Imprimante et exemplaires... » dans le menu principal.</translation>
        </message>
        <message>
            <source>There is no default printer set up. Set one up in the system's printer settings to print.</source>
            <translation>Aucune imprimante par défaut n'est configurée. Pour imprimer, configurez-en une dans les réglages d'impression du système.</translation>
        </message>
        <message>
            <source>The page could not be sent to the printer "%1" (%2). Check the printer in the system's printer settings (%3), and try again.</source>
            <translation>La page n'a pas pu être envoyée à l'imprimante « %1 » (%2). Vérifiez l'imprimante dans les réglages d'impression du système (%3), puis réessayez.</translation>
        </message>
        <message>
            <source>It is not known whether the page reached the printer "%1": look at the printer before printing again.</source>
            <translation>On ne sait pas si la page est arrivée à l'imprimante « %1 » : regardez l'imprimante avant d'imprimer de nouveau.</translation>
        </message>
        <message>
            <source>The page was already on its way to the printer "%1" when its window was closed: it may still print.</source>
            <translation>La page était déjà en route vers l'imprimante « %1 » quand sa fenêtre a été fermée : elle peut encore s'imprimer.</translation>
        </message>
        <message>
            <source>%1 Save the page as a PDF file instead?</source>
            <translation>%1 Enregistrer plutôt la page dans un fichier PDF ?</translation>
        </message>
        <message>
            <source>Save the Page as PDF</source>
            <translation>Enregistrer la page en PDF</translation>
        </message>
        <message>
            <source>The page could not be saved as "%1" (%2). Nothing there was changed.</source>
            <translation>La page n'a pas pu être enregistrée sous « %1 » (%2). Rien n'y a été modifié.</translation>
        </message>
        <message>
            <source>The page could not be started.</source>
            <translation>La page n'a pas pu être commencée.</translation>
        </message>
        <message>
            <source>no free number up to %1</source>
            <translation>aucun numéro libre jusqu'à %1</translation>
        </message>
        <message>
            <source>Sent to the printer "%1", %2, calibrated.</source>
            <translation>Envoyée à l'imprimante « %1 », %2, étalonnée.</translation>
        </message>
    </context>
    <context>
        <name>gp::PrinterChoice</name>
        <message>
            <source>The printer and copies chosen before could not be read from "%1", so pages print on the system's default printer, 1 copy, until others are chosen under "Printer" &gt; "Printer and Copies..." on the main menu.</source>
            <translation>L'imprimante et les exemplaires choisis auparavant n'ont pas pu être lus dans « %1 » : les pages s'impriment donc sur l'imprimante par défaut du système, 1 exemplaire, jusqu'à un autre choix sous « Imprimante » &gt; « Imprimante et exemplaires... » dans le menu principal.</translation>
        </message>
        <message>
            <source>%1 (the system's default printer)</source>
            <translation>%1 (imprimante par défaut du système)</translation>
        </message>
        <message>
            <source>the system's default printer</source>
            <translation>l'imprimante par défaut du système</translation>
        </message>
        <message>
            <source>%1, %2</source>
            <translation>%1, %2</translation>
        </message>
        <message>
            <source>1 copy</source>
            <translation>1 exemplaire</translation>
        </message>
        <message>
            <source>%1 copies</source>
            <translation>%1 exemplaires</translation>
        </message>
    </context>
    <context>
        <name>gp::SaveTarget</name>
        <message>
            <source>"%1" already exists. Do you want to replace it?</source>
            <translation>« %1 » existe déjà. Voulez-vous le remplacer ?</translation>
        </message>
        <message>
            <source>"%1" is read-only: it cannot be replaced. Choose another name.</source>
            <translation>« %1 » est en lecture seule : il ne peut pas être remplacé. Choisissez un autre nom.</translation>
        </message>
        <message>
            <source>"%1" is a folder, not a file. Choose a file name.</source>
            <translation>« %1 » est un dossier, pas un fichier. Choisissez un nom de fichier.</translation>
        </message>
        <message>
            <source>"%1" is a device, not a file. Choose another name.</source>
            <translation>« %1 » est un périphérique, pas un fichier. Choisissez un autre nom.</translation>
        </message>
        <message>
            <source>"%1" is a pipe (FIFO), not a file. Choose another name.</source>
            <translation>« %1 » est un tube (FIFO), pas un fichier. Choisissez un autre nom.</translation>
        </message>
        <message>
            <source>"%1" is a socket, not a file. Choose another name.</source>
            <translation>« %1 » est un socket, pas un fichier. Choisissez un autre nom.</translation>
        </message>
        <message>
            <source>"%1" is not a plain file. Choose another name.</source>
            <translation>« %1 » n'est pas un fichier ordinaire. Choisissez un autre nom.</translation>
        </message>
        <message>
            <source>"%1" is a longer name than the file system takes. Choose a shorter name.</source>
            <translation>« %1 » est un nom plus long que ce qu'accepte le système de fichiers. Choisissez un nom plus court.</translation>
        </message>
        <message>
            <source>The folder "%1" does not exist. Choose another place.</source>
            <translation>Le dossier « %1 » n'existe pas. Choisissez un autre emplacement.</translation>
        </message>
        <message>
            <source>The folder "%1" is read-only: nothing can be saved there. Choose another place.</source>
            <translation>Le dossier « %1 » est en lecture seule : rien ne peut y être enregistré. Choisissez un autre emplacement.</translation>
        </message>
    </context>
</TS>
