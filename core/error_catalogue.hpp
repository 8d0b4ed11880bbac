#pragma once
// Every input error, runtime error and warning of the engine, with its number
// and what it identifies. A raise site names its entry; the number appears
// nowhere else in the code. The README's list of errors is rendered from these
// tables (a test fails when the two differ).
//
// Each list is an X-macro of (name, number, meaning). The meaning is one line
// of plain text for the README, not a report text: the message block that a
// routine writes stays with the routine that detects the fault.

#include <span>
#include <string>
#include <string_view>

namespace varko {

// clang-format off
#define VARKO_INPUT_ERRORS(X)                                                                                   \
  X(kApiSandFrictionZero, 1, "API sand: a layer's friction angle is zero")                                      \
  X(kApiSandSlopeTooSteep, 2, "API sand: pile batter and ground slope together exceed the friction angle")      \
  X(kNodeBelowStrengthData, 3, "a node lies below the deepest point of the shear strength data")                \
  X(kNodeBelowFrictionData, 4, "a node lies below the deepest point of the friction angle data")                \
  X(kNodeBelowStrengthCurve, 5, "a pile station lies below the input curve of shear strength versus depth")     \
  X(kReeseSandFrictionZero, 8, "Reese sand: a layer's friction angle is zero")                                  \
  X(kReeseSandSlopeTooSteep, 9, "Reese sand: the ground slope exceeds the friction angle")                      \
  X(kSiltFrictionZero, 10, "cemented silt: a friction angle of zero or less")                                   \
  X(kSiltSlopeTooSteep, 11, "silt: the ground slope exceeds the friction angle")                                \
  X(kSoftClayCohesionZero, 12, "soft clay: a cohesion of zero or less")                                         \
  X(kStiffClayNoWaterCohesionZero, 13, "stiff clay without free water: a cohesion of zero")                     \
  X(kStiffClayWaterCohesionZero, 14, "stiff clay with free water: a cohesion of zero")                          \
  X(kNodeBelowUnitWeightData, 15, "a node lies below the deepest point of the effective unit weight data")      \
  X(kWeakRockStrengthZero, 16, "weak rock: a compressive strength of zero or less")                             \
  X(kPilePropertyPoints, 17, "the number of points defining the pile properties is not 2 to 40")                \
  X(kSoilAbovePileTip, 18, "the bottom of the lowest soil layer lies above the pile tip")                       \
  X(kFirstPMultiplierDepth, 21, "the first depth of the p-multipliers lies above the ground surface")           \
  X(kLoadCyclesFinal, 22, "cyclic loading with a number of cycles outside 2 to 5000")                           \
  X(kPrintDepthAboveGround, 23, "a depth of printed p-y curves lies above the ground surface (not fatal)")      \
  X(kEmptyInput, 25, "the input data file is empty (0 bytes)")                                                  \
  X(kZeroPileDiameter, 27, "a pile diameter of zero")                                                           \
  X(kLoadCycles, 28, "cyclic loading with a number of cycles outside 2 to 5000 (echo)")                         \
  X(kPrintDepthAboveSurface, 29, "a printing depth of a p-y curve above the ground surface")                    \
  X(kPrintDepthBelowTip, 30, "a printing depth of a p-y curve below the pile tip")                              \
  X(kNodeBelowRqdData, 31, "a node lies below the deepest point of the RQD data")                               \
  X(kFrictionAngleLimit, 32, "a friction angle below 0 or above 60 degrees; the message names the layer, the "  \
    "line and the value")                                                                                       \
  X(kUnitWeightLimit, 33, "a negative effective unit weight, one of zero in a sand, or one above 10,000 "      \
    "kN/m3 (63,660 pcf); the message names the layer, the line and the value")                                  \
  X(kSoilStrengthLimit, 34, "a negative cohesion (undrained shear strength), or one above 10 MPa (208,900 "    \
    "psf); the message names the layer, the line and the value")                                                \
  X(kRockStrengthLimit, 35, "a negative uniaxial compressive strength of rock (zero or less for massive rock), " \
    "or one above 1,000 MPa (145,000 psi); the message names the layer, the line and the value")                \
  X(kStrainLimit, 36, "an Epsilon-50 above 100 (no strain ratio, nor a percentage); the message names the "    \
    "layer, the line and the value")                                                                            \
  X(kSubgradeLimit, 37, "a subgrade modulus k or elastic subgrade modulus that is negative where it is used, "  \
    "or above 1E+9 kN/m3 (3.7E+6 pci); the message names the layer, the line and the value")                    \
  X(kRockModulusLimit, 38, "a rock modulus (weak rock, intact rock, rock mass) that is negative, or positive "  \
    "but below 1 kPa (0.145 psi) where it is used, or above 1,000 GPa; the message names the layer, the line "  \
    "and the value")                                                                                            \
  X(kRockIndexLimit, 39, "an RQD or Geological Strength Index outside 0 to 100, a k_rm outside 0 to 1, a J "   \
    "outside 0 to 10; the message names the layer, the line and the value")                                     \
  X(kFieldTestLimit, 40, "a negative field test value (SPT N60, cone tip resistance, dilatometer or "           \
    "pressuremeter modulus) or one above what any soil gives; the message names the layer, the line and the "   \
    "value")                                                                                                    \
  X(kMaterialStrengthLimit, 41, "a concrete or steel strength of zero or less (a negative concrete tensile "    \
    "strength), or one above what any pile material has (1,000 MPa for concrete, 5,000 MPa for steel); the "    \
    "message names the section, the line and the value")                                                       \
  X(kMaterialModulusLimit, 42, "an elastic modulus of a pile material above 2,000 GPa (2.9E+8 psi); the "       \
    "message names the section, the line and the value")                                                        \
  X(kPileDimensionLimit, 43, "a section length of zero or less, a pile diameter or width below 1 mm (0.04 in) "  \
    "or above 100 m (3,937 in), a "                                                                             \
    "wall thickness below 0.5 mm (0.02 in) or above half the diameter, or a void at least as wide as the pile; " \
    "the message names the section, the line and the value")                                                   \
  X(kPisaFunction, 44, "a user-defined PISA soil has a depth function of an unknown form (0 to 5), the "     \
    "bilinear form x_u = y_u/k for a parameter other than x_u, or a coefficient that is not a finite number; "  \
    "the message names the layer, the line and the parameter")                                                \
  X(kShearModulusLimit, 45, "a small-strain shear modulus G0 of a PISA layer of zero or less, or above 1,000 " \
    "GPa (1.45E+8 psi); the message names the layer, the line and the value")                                  \
  X(kRelativeDensityLimit, 46, "a relative density D_R of a PISA sand outside 0 to 100 percent; the message "  \
    "names the layer, the line and the value")                                                                 \
  X(kShearAreaNotAvailable, 47, "`ShearDeformation YES`: a pile section has no shear area (a user-defined "   \
    "moment-stiffness section, type 13, gives no outline; an H-pile with a web or flange thickness of zero); "    \
    "the message names the section and the option line")  \
  X(kSiltCohesionZero, 48, "silt: a cohesion of zero or less")                                                  \
  X(kRqdOutOfRange, 49, "weak rock: an interpolated RQD below 0 or above 100 percent")                          \
  X(kTipShearCurve, 50, "the curve of shear resistance at the pile tip is in error")                            \
  X(kLayerGap, 51, "two soil layers leave a gap: the top of a layer lies below the bottom of the layer above " \
    "it; the message names both layers, their lines and depths")                                               \
  X(kLayerOverlap, 52, "two soil layers overlap: the top of a layer lies above the bottom of the layer above " \
    "it; the message names both layers, their lines and depths")                                               \
  X(kSoilMovementLines, 53, "the number of soil movement lines is not 2 to 100")                                \
  X(kLayerThickness, 54, "a soil layer's bottom depth is above its top depth; the message names the "        \
    "layer, its line and depths")                                                                                \
  X(kTooFewIncrements, 55, "fewer than 40 pile increments")                                                     \
  X(kTooManyIncrements, 56, "more than 500 pile increments")                                                    \
  X(kUnknownOption, 57, "with strict input checking (`varko --strict`, `strict=True` in Python), an option " \
    "line that names no option of this program (otherwise warning 390); the message names the line and the "   \
    "nearest option")                                                                                          \
  X(kOptionValue, 58, "an option line names a known option with a value it does not have (`Loading CYCLC`, "   \
    "`UseLRFD N0`, or a value on the line of an option whose value comes on the next line); the message names " \
    "the line and the nearest spelling")                                                                       \
  X(kTooFewValues, 59, "a data line holds fewer values than its place needs (a missing value is not taken "    \
    "from the next line); the message names the line, quotes it and says what it should hold")                \
  X(kZeroLayerDepthStep, 60, "two points of a layer's strength data at the same depth")                         \
  X(kTopLayerBottom, 61, "the bottom of the top soil layer is at or above the ground surface")                  \
  X(kRockStrengthZero, 62, "rock: a compressive strength of zero or less")                                      \
  X(kWeakRockKrmZero, 63, "weak rock: a k_rm of zero or less (code `INP00163`)")                                                  \
  X(kKeywordForData, 64, "a section keyword or `END` where a data line was expected: a count promises more "  \
    "items than follow (the message names the count's line), or a line is missing")                           \
  X(kToleranceTooSmallUscs, 65, "a convergence tolerance below 1E-10 in")                                       \
  X(kToleranceTooLargeUscs, 66, "a convergence tolerance above 0.1 in")                                         \
  X(kToleranceTooSmallSi, 67, "a convergence tolerance below 2.5E-12 m")                                        \
  X(kToleranceTooLargeSi, 68, "a convergence tolerance above 2.54E-3 m")                                        \
  X(kMissingEndOptions, 69, "a section keyword or `END` inside the OPTIONS section: the line `END OPTIONS` is " \
    "missing before it")                                                                                        \
  X(kLoessCycles, 70, "loess: more than 10 cycles of loading (code `INP00170`)")                                                  \
  X(kSoftClayJCohesionZero, 71, "soft clay with J: a cohesion of zero or less")                                 \
  X(kLrfdFactorsZero, 72, "every load factor of an LRFD combination is zero")                                   \
  X(kDeflectionLimit, 75, "a limiting pile deflection of zero or less")                                         \
  X(kIterationLimit, 81, "an iteration limit outside 30 to 1000")                                               \
  X(kMassiveRockModuli, 82, "massive rock: GSI, intact rock modulus and rock mass modulus are all zero")        \
  X(kMissingTag, 83, "the first line of the input data file is not the tag line `VARKOV8`")                     \
  X(kCountTooLarge, 84, "a count in the input (sections, layers, load cases, bars, points of a curve ...) is "  \
    "larger than its table; the message names the item, the line, the count and the limit")                    \
  X(kNotANumber, 85, "a value that cannot be read as a number (or a line longer than 4096 characters); the "    \
    "message names the line")                                                                                   \
  X(kEndOfFile, 86, "the input data file ends before the line `END`, or a line is missing; the Problem line "   \
    "names the last line read and what was expected after it, the Solution line names what is missing (an "     \
    "unclosed `OPTIONS` section: `an option line or \"END OPTIONS\" is missing after line N`)")                 \
  X(kBadLayerModel, 87, "a soil layer's p-y model index is outside 1 to 22")                                    \
  X(kUnitSystem, 88, "the input states no unit system (no `Units USCS` or `Units SI` line), or a `Units` line " \
    "names another; the message names the line")                                                                \
  X(kRockPoisson, 89, "a massive rock layer's Poisson's ratio is not greater than 0 and at most 0.5; the "      \
    "message names the line and the value")                                                                     \
  X(kFieldTestType, 90, "a Piedmont residual soil layer's type of field test is outside 1 to 4; the message "   \
    "names the line")                                                                                           \
  X(kNothingToDo, 91, "nothing to analyse in a lateral analysis: no LOADING section or 0 load cases, or LRFD "  \
    "in use without the LRFD LOADS or the LRFD FACTORS AND CASES section")                                      \
  X(kValueRange, 92, "a value outside its range: an elastic modulus or concrete strength of 0 or less, a real " \
    "larger in magnitude than 1E+30, a number of load cycles no integer holds, a printing increment outside 1 " \
    "to the number of nodes, a zero or negative maximum head displacement or rotation of the stiffness "        \
    "matrix; the message names the line and the value")                                                        \
  X(kCodeRange, 93, "a code outside its range: stiffness matrix method (0 to 2) or point distribution (0 to "   \
    "1), pushover head fixity or point distribution (0 to 2), buckling head fixity (0 to 2); the message "      \
    "names the line and the code")                                                                              \
  X(kLrfdCombinationCount, 94, "the number of LRFD load combinations is not 1 to 100")                          \
  X(kSectionLine, 95, "a line of a section, or of an LRFD distributed load, is out of its range or order")      \
  X(kLrfdLoadPoint, 96, "an LRFD distributed-load point is out of order")                                       \
  X(kLrfdLoadOrder, 97, "an LRFD load group is out of order")                                                   \
  X(kLrfdLoadCount, 98, "the number of LRFD load groups is not 1 to 100")                                       \
  X(kUnrecognisedLine, 99, "an input line that is not recognised, is out of order, or has a code outside its "  \
    "list")

#define VARKO_RUNTIME_ERRORS(X)                                                                                 \
  X(kNamesFileCorrupt, 2, "`NAMES.DAT` cannot be read")                                                         \
  X(kInputNameCorrupt, 3, "line 1 of `NAMES.DAT` (the input data file) cannot be read")                         \
  X(kReportNameCorrupt, 4, "line 2 of `NAMES.DAT` (the output report file) cannot be read")                     \
  X(kPlotNameCorrupt, 5, "line 3 of `NAMES.DAT` (the plot output file) cannot be read")                         \
  X(kMessageNameCorrupt, 6, "line 4 of `NAMES.DAT` (the runtime message file) cannot be read")                  \
  X(kNamesLine5, 7, "line 5 of `NAMES.DAT` cannot be read")                                                     \
  X(kNamesLine6, 8, "line 6 of `NAMES.DAT` cannot be read")                                                     \
  X(kExcessDeflection, 9, "the pile-head deflection exceeds the limiting deflection")                           \
  X(kNoConvergence, 10, "a load case did not converge within the iteration limit")                              \
  X(kSmallPivot, 11, "the equations of the pile are singular (a small pivot): usually a lateral bearing "       \
    "capacity failure")                                                                                         \
  X(kPrestressConcreteArea, 14, "prestressed section: the concrete area is zero or less")                     \
  X(kPrestressStrandArea, 15, "prestressed section: the strand area is zero or less")                           \
  X(kNeutralAxis, 16, "the neutral axis of a section was not found within 1,000 iterations")                    \
  X(kFileNameCorrupt, 17, "a file name in `NAMES.DAT` is corrupted")                                            \
  X(kWeakRockLayerThickness, 20, "a weak rock layer's top and bottom are at the same depth")                    \
  X(kWeakRockKrm, 22, "weak rock: a k_rm of zero or less")                                                      \
  X(kSiltSlope, 23, "silt: the ground slope exceeds the friction angle")                                        \
  X(kThrustOverCompression, 24, "a load case's axial thrust exceeds the axial compression capacity")            \
  X(kThrustOverTension, 25, "a load case's axial tension exceeds the axial tension capacity")                   \
  X(kLrfdThrustOverCompression, 26, "an LRFD load case's axial thrust exceeds the axial compression capacity")  \
  X(kLrfdThrustOverTension, 27, "an LRFD load case's axial tension exceeds the axial tension capacity")         \
  X(kNotANumber, 28, "a computed value is not a number")                                                        \
  X(kLayerWithoutNode, 29, "a soil layer is too thin to contain a node")                                        \
  X(kLayerStrengthLookup, 30, "the strength of a layer could not be looked up at a depth (code `RUN00024`)")    \
  X(kReeseSandNan, 31, "Reese sand: a computed soil modulus is not a number")                                   \
  X(kReeseSandDefaultNan, 32, "Reese sand: the default soil modulus is not a number")                           \
  X(kSoftClayDefaultNan, 33, "soft clay: the default soil modulus is not a number")                             \
  X(kSoftClayNan, 34, "soft clay: a computed soil modulus is not a number")                                     \
  X(kApiSoftClayDefaultNan, 35, "API soft clay: the default soil modulus is not a number")                      \
  X(kApiSoftClayNan, 36, "API soft clay: a computed soil modulus is not a number")                              \
  X(kBarWiderThanPile, 39, "a bar diameter larger than the pile diameter")                                      \
  X(kPileDiameterZero, 40, "a pile diameter of zero or less for bars on a circle")                              \
  X(kCoverZero, 41, "a clear cover of zero or less for bars on a circle")                                       \
  X(kBundleCount, 42, "a number of bar bundles outside 1 to 300")                                               \
  X(kBarsPerBundle, 43, "a number of bars per bundle outside 1 to 3")                                           \
  X(kBarCircle, 44, "the circle of the bars has a diameter of zero or less")                                    \
  X(kStiffnessIterations, 45, "a step of the pile-head stiffness matrix did not converge")                      \
  X(kCementedSoilShape, 46, "the p-y curve shape of a cemented c-phi soil could not be found (code "            \
    "`RUN00010`)")                                                                                              \
  X(kBeamSystemSingular, 47, "the banded equations of the pile with distributed moment, base springs or shear "   \
    "deformation are singular (a small pivot): usually a lateral bearing capacity failure")                     \
  X(kBeamDeflectionNotANumber, 48, "a deflection of the banded pile solve is not a number or infinite: a "        \
    "stiffness, soil modulus or load of the pile is not a number")                                               \
  X(kBeamInput, 49, "the banded pile solve was given fewer than 5 or more nodes than it has room for, an "        \
    "increment of zero or less, or a shear stiffness of zero or less")                                                   \
  X(kPisaCurve, 50, "a PISA soil reaction curve cannot be evaluated at a node (its parameters at that depth "  \
    "leave the range of the conic function, or the soil values there are zero); the message names the layer, " \
    "the node, the component and the parameters")                                                             \
  X(kPisaBaseCurve, 51, "a PISA base curve (base shear or base moment) cannot be evaluated at the pile tip; "  \
    "the message names the layer, the component and the parameters")                                          \
  X(kInputFileOpen, 60, "the input data file named in `NAMES.DAT` does not exist, is a directory or cannot be " \
    "read, or its name is longer than 256 characters")                                                          \
  X(kOutputFileCreate, 61, "the output report file, the plot output file or the runtime message file cannot "   \
    "be created, or a name in `NAMES.DAT` or `M_vs_EI_report_names.txt` is longer than 256 characters (a cut " \
    "name would denote another file)")                                                                          \
  X(kReportNamesOpen, 62, "`M_vs_EI_report_names.txt` is missing from the working directory or cannot be "      \
    "read")                                                                                                     \
  X(kResultWrite, 63, "a result file could not be written: \"The output report file / plot output file / "      \
    "runtime message file NAME could not be written (REASON).\" A write or the closing of the report, plot "    \
    "or message file failed (a full disk, for example); the block goes to the result files that can still "    \
    "take it, else to standard error")                                                                          \
  X(kOutputIsInput, 64, "`NAMES.DAT` names the input data file as the output report, plot output or runtime "   \
    "message file (the same name, or the same file through a link or another path): \"The ... file named in "  \
    "NAMES.DAT is the input data file NAME.\"; the run stops before any result file is opened")                 \
  X(kStiffnessTable, 65, "a bending stiffness table (computed, elastic, elastic-plastic or input) holds a "      \
    "stiffness that is not positive, or starts with a negative moment; the message names the section, the "    \
    "thrust and the point")                                                                                    \
  X(kNoMomentAboutAxis, 66, "a section whose reinforcement is not centred on the pile axis carries no positive " \
    "bending moment about the axis under a tensile thrust (the thrust's moment P x e at zero curvature exceeds " \
    "what the section can add); the message names the section, the thrust, P x e and the nominal capacity")

// Warnings by the absolute value of their code; the summary prints the text of
// each kind (core/warning_texts.cpp) once.
#define VARKO_WARNINGS(X)                                                                                       \
  X(kSandFrictionAngle, 302, "sand: a friction angle below 20 or above 48 degrees")                             \
  X(kApiSandFrictionAngle, 303, "API sand: a friction angle below 20 or above 48 degrees")                      \
  X(kTooManyCurvaturePoints, 305, "too many values were computed for moment-curvature")                         \
  X(kVuggyLimestoneStrength, 308, "vuggy limestone: a compressive strength outside 1,000 to 2,500 psi")         \
  X(kWeakRockKrmSmall, 316, "weak rock: k_rm below 0.00005")                                                    \
  X(kWeakRockKrmLarge, 317, "weak rock: k_rm above 0.0005")                                                     \
  X(kLiquefiedSandDepth, 354, "liquefied sand deeper than 6 m (19.7 ft)")                                       \
  X(kSmallCapacityStrain, 355, "the moment capacity is reached at a compressive strain below 0.003")            \
  X(kBucklingLoadReduced, 356, "the largest buckling thrust exceeds the axial capacity and is reduced to it")   \
  X(kThrustOverBucklingLoad, 357, "the axial thrust of a load case exceeds the buckling load of the pile: the " \
    "equations are no longer positive definite and the solution lies past the point of instability")           \
  X(kCrackingOverCapacity, 358, "a section's cracking moment exceeds the moment its cracked section carries "   \
    "(a lightly reinforced section); the nominal moment capacity, and the LRFD checks that use it, take the "   \
    "cracked section's moment")                                                                                 \
  X(kLrfdCheckNotMade, 359, "an LRFD moment check could not be made: the section's moment capacity is not "     \
    "known at the combination's axial thrust (an input bending table list that ends below it); the "            \
    "performance table marks it \"No Check\" with capacity \"Unknown\", and it never counts as passed")         \
  X(kEccentricSection, 360, "a section's reinforcement is not centred on the pile axis: at zero curvature the "  \
    "thrust acts with the moment P x e about the axis; moments and Mn are about the axis and the bending "      \
    "stiffness measures curvature from the zero-moment curvature (the note after the thrust's table gives both)") \
  X(kMomentOverCapacity, 361, "a load case develops a bending moment larger than the nominal moment capacity of " \
    "the section at its axial thrust; the report names the section, depth, moment and capacity")               \
  X(kShearCapacityNotGiven, 362, "`ComputeShearCapacity YES` but a section has no positive shear capacity: the " \
    "echo says \"not given\" and the LRFD shear check of the section is not made (\"No Check\")")                \
  X(kUsualUnitWeight, 370, "an effective unit weight outside the usual range (25 to 170 pcf, 4 to 27 kN/m3); "\
    "the warning names the layer, the line and the likely unit slip")                                           \
  X(kUsualCohesion, 371, "a cohesion (undrained shear strength) outside the usual range of soils (50 to "       \
    "20,000 psf, 2.4 to 1,000 kPa); the warning names the layer, the line and the likely unit slip")            \
  X(kUsualEpsilon50, 372, "an Epsilon-50 outside the usual range (0.002 to 0.05); the warning names the layer, " \
    "the line and the likely slip (a percentage given for a ratio)")                                            \
  X(kUsualSubgradeModulus, 373, "a subgrade modulus k outside the range usual for the model; the warning names " \
    "the layer, the line and the likely unit slip (MN/m3 for kN/m3, lb/ft3 for lb/in3)")                        \
  X(kUsualFrictionAngle, 374, "a friction angle of cemented silt outside 20 to 48 degrees, or one of any model " \
    "small enough to be radians; the warning names the layer and the line")                                    \
  X(kUsualJFactor, 375, "a soft clay J outside 0.25 to 0.5; the warning names the layer and the line")         \
  X(kUsualRockStrength, 376, "a massive rock's uniaxial compressive strength outside 1 to 350 MPa; the "        \
    "warning names the layer, the line and the likely unit slip")                                               \
  X(kUsualRockModulus, 377, "a rock modulus outside the usual range; the warning names the layer, the line "    \
    "and the likely unit slip")                                                                                 \
  X(kUsualPoissonRatio, 378, "a rock's Poisson's ratio outside 0.1 to 0.4; the warning names the layer and "    \
    "the line")                                                                                                 \
  X(kUsualPileWidth, 379, "a pile diameter or width outside the range usual for its section type; the warning " \
    "names the section, the line and the likely unit slip")                                                     \
  X(kUsualWallThickness, 380, "a steel wall thickness outside 4 to 150 mm (0.15 to 6 in); the warning names the " \
    "section, the line and the likely unit slip")                                                               \
  X(kUsualConcreteStrength, 381, "a concrete compressive strength outside 2,000 to 20,000 psi (14 to 140 MPa); " \
    "the warning names the section, the line and the likely unit slip")                                         \
  X(kUsualSteelStrength, 382, "a steel yield stress outside 30 to 150 ksi (200 to 1,000 MPa); the warning names " \
    "the section, the line and the likely unit slip")                                                           \
  X(kUsualModulus, 383, "an elastic modulus outside the usual range of steel (26,000 to 32,000 ksi) or of pile " \
    "materials (500 to 32,000 ksi for an elastic section); the warning names the section, the line and the "    \
    "likely unit slip")                                                                                         \
  X(kUnknownOptionLine, 390, "an option line names no option of this program and was ignored (an input "     \
    "error with strict checking); the report, the runtime messages and standard error name the line and the "   \
    "nearest option")                                                                                          \
  X(kLrfdFailure, 400, "one or more LRFD load cases overload the moment capacity")                              \
  X(kLengthTrialWithoutSolution, 401, "a trial length of a study of pile-head deflection against pile length "  \
    "has no solution (the pile is too short for the load, its deflection passes the excess deflection limit, " \
    "the iteration limit is reached, or the axial thrust buckles the pile and the equilibrium found is "        \
    "unstable); the study's "                                                                                   \
    "table marks it and the summary names the lengths")                                                         \
  X(kPisaRelativeDensity, 402, "a relative density of a General Dunkirk Sand Model layer outside the range "   \
    "of its calibration (about 45 to 90 percent); the warning names the layer and the line")                   \
  X(kPisaSlenderness, 403, "a pile in PISA layers whose embedded length over diameter L/D lies outside the "   \
    "range of the PISA calibration (about 2 to 6); the warning names L, D and L/D")                            \
  X(kSoftClayStrengthUscs, 3041, "soft clay: a shear strength above 1,250 psf (8.68 psi)")                      \
  X(kSoftClayStrengthSi, 3042, "soft clay: a shear strength above 59.85 kPa")                                   \
  X(kStiffClayWaterLowUscs, 3051, "stiff clay with free water: a shear strength below 500 psf")                 \
  X(kStiffClayWaterHighUscs, 3052, "stiff clay with free water: a shear strength above 8,000 psf")              \
  X(kStiffClayWaterLowSi, 3053, "stiff clay with free water: a shear strength below 23.94 kPa")                 \
  X(kStiffClayWaterHighSi, 3054, "stiff clay with free water: a shear strength above 383.04 kPa")               \
  X(kStiffClayLowUscs, 3061, "stiff clay without free water: a shear strength below 500 psf")                   \
  X(kStiffClayHighUscs, 3062, "stiff clay without free water: a shear strength above 8,000 psf")                \
  X(kStiffClayLowSi, 3063, "stiff clay without free water: a shear strength below 23.94 kPa")                   \
  X(kStiffClayHighSi, 3064, "stiff clay without free water: a shear strength above 383.04 kPa")                 \
  X(kWeakRockStrengthLowUscs, 3071, "weak rock: a compressive strength below 100 psi")                          \
  X(kWeakRockStrengthHighUscs, 3072, "weak rock: a compressive strength above 1,000 psi")                       \
  X(kWeakRockStrengthLowSi, 3073, "weak rock: a compressive strength below 689.5 kPa")                          \
  X(kWeakRockStrengthHighSi, 3074, "weak rock: a compressive strength above 6,895 kPa")                         \
  X(kStiffClayKLowUscs, 3261, "stiff clay without free water using k: a shear strength below 500 psf")          \
  X(kStiffClayKHighUscs, 3262, "stiff clay without free water using k: a shear strength above 8,000 psf")       \
  X(kStiffClayKLowSi, 3263, "stiff clay without free water using k: a shear strength below 23.94 kPa")          \
  X(kStiffClayKHighSi, 3264, "stiff clay without free water using k: a shear strength above 383.04 kPa")
// clang-format on

#define VARKO_ENUM_ENTRY(name, number, meaning) name = (number),
/// Input error n: stored as 100 + n.
enum class InputError : int { VARKO_INPUT_ERRORS(VARKO_ENUM_ENTRY) };
/// Runtime error n: stored as 200 + n.
enum class RuntimeError : int { VARKO_RUNTIME_ERRORS(VARKO_ENUM_ENTRY) };
/// A warning kind: recorded as the negative of its number.
enum class Warning : int { kNone = 0, VARKO_WARNINGS(VARKO_ENUM_ENTRY) };
#undef VARKO_ENUM_ENTRY

constexpr int number_of(InputError e) { return static_cast<int>(e); }
constexpr int number_of(RuntimeError e) { return static_cast<int>(e); }
constexpr int number_of(Warning w) { return static_cast<int>(w); }

/// One entry of the catalogue.
struct CatalogueEntry {
  enum class Kind { kInputError, kRuntimeError, kWarning };
  Kind kind;
  int number;  ///< n of input or runtime error n; |code| of a warning
  std::string_view name;
  std::string_view meaning;
};

/// Every entry, input errors, then runtime errors, then warnings, each in
/// increasing number.
std::span<const CatalogueEntry> error_catalogue();

/// The heading line of an error's message block: "**** Input Data Error No. 8 ****"
/// with `stars` asterisks on each side; `after` goes between the number and
/// the closing asterisks (" (This error is non-fatal)").
std::string error_heading(InputError e, int stars = 4, std::string_view after = {});
/// "**** Runtime Error No. 20 ****", as above.
std::string error_heading(RuntimeError e, int stars = 4, std::string_view after = {});

/// The README's table of errors and warnings, in Markdown.
std::string error_catalogue_markdown();

}  // namespace varko
