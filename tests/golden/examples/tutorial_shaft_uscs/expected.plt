    3    1    0
    1                                                                                                   Line 2 : Total number of sections
    1                                                                                                   Line 3a : Number of axial thrusts for conventional analysis
  123            0.2000000E+03  0.2588758E+05                                                           Line 4acd : Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips), Section 1
  0.7472066E+03  0.1195530E+10  0.6250000E-06                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=1
  0.1494367E+04  0.1195494E+10  0.1250000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=2
  0.2240186E+04  0.1194766E+10  0.1875000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=3
  0.2982981E+04  0.1193193E+10  0.2500000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=4
  0.3722310E+04  0.1191139E+10  0.3125000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=5
  0.4458051E+04  0.1188814E+10  0.3750000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=6
  0.5190165E+04  0.1186323E+10  0.4375000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=7
  0.5918632E+04  0.1183726E+10  0.5000000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=8
  0.6643444E+04  0.1181057E+10  0.5625000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=9
  0.6643444E+04  0.1062951E+10  0.6250000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=10
  0.6643444E+04  0.9663191E+09  0.6875000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=11
  0.6643444E+04  0.8857925E+09  0.7500000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=12
  0.6643444E+04  0.8176546E+09  0.8125000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=13
  0.6643444E+04  0.7592507E+09  0.8750000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=14
  0.6643444E+04  0.7086340E+09  0.9375000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=15
  0.6643444E+04  0.6643444E+09  0.1000000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=16
  0.6643444E+04  0.6252653E+09  0.1062500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=17
  0.6643444E+04  0.5905283E+09  0.1125000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=18
  0.6643444E+04  0.5594479E+09  0.1187500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=19
  0.6643444E+04  0.5314755E+09  0.1250000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=20
  0.6643444E+04  0.5061671E+09  0.1312500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=21
  0.6643444E+04  0.4831595E+09  0.1375000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=22
  0.6643444E+04  0.4621526E+09  0.1437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=23
  0.6643444E+04  0.4428962E+09  0.1500000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=24
  0.6643444E+04  0.4251804E+09  0.1562500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=25
  0.6643444E+04  0.4088273E+09  0.1625000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=26
  0.6643444E+04  0.3936856E+09  0.1687500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=27
  0.6777209E+04  0.3872691E+09  0.1750000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=28
  0.6936943E+04  0.3827279E+09  0.1812500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=29
  0.7096468E+04  0.3784783E+09  0.1875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=30
  0.7255238E+04  0.3744639E+09  0.1937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=31
  0.7413893E+04  0.3706947E+09  0.2000000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=32
  0.7572434E+04  0.3671483E+09  0.2062500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=33
  0.7730860E+04  0.3638052E+09  0.2125000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=34
  0.7888814E+04  0.3606315E+09  0.2187500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=35
  0.8046447E+04  0.3576199E+09  0.2250000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=36
  0.8203966E+04  0.3547661E+09  0.2312500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=37
  0.8361374E+04  0.3520578E+09  0.2375000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=38
  0.8518668E+04  0.3494838E+09  0.2437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=39
  0.8832619E+04  0.3446876E+09  0.2562500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=40
  0.9145545E+04  0.3402993E+09  0.2687500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=41
  0.9458026E+04  0.3362854E+09  0.2812500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=42
  0.9770060E+04  0.3325978E+09  0.2937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=43
  0.1008153E+05  0.3291928E+09  0.3062500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=44
  0.1039205E+05  0.3260250E+09  0.3187500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=45
  0.1070213E+05  0.3230830E+09  0.3312500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=46
  0.1101176E+05  0.3203420E+09  0.3437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=47
  0.1132094E+05  0.3177808E+09  0.3562500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=48
  0.1162967E+05  0.3153810E+09  0.3687500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=49
  0.1193795E+05  0.3131267E+09  0.3812500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=50
  0.1224545E+05  0.3109957E+09  0.3937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=51
  0.1255246E+05  0.3089836E+09  0.4062500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=52
  0.1285901E+05  0.3070808E+09  0.4187500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=53
  0.1316511E+05  0.3052779E+09  0.4312500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=54
  0.1347075E+05  0.3035662E+09  0.4437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=55
  0.1377593E+05  0.3019381E+09  0.4562500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=56
  0.1408064E+05  0.3003871E+09  0.4687500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=57
  0.1438489E+05  0.2989069E+09  0.4812500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=58
  0.1468867E+05  0.2974921E+09  0.4937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=59
  0.1499198E+05  0.2961378E+09  0.5062500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=60
  0.1529481E+05  0.2948397E+09  0.5187500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=61
  0.1559711E+05  0.2935926E+09  0.5312500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=62
  0.1589883E+05  0.2923922E+09  0.5437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=63
  0.1620007E+05  0.2912372E+09  0.5562500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=64
  0.1650082E+05  0.2901244E+09  0.5687500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=65
  0.1680110E+05  0.2890511E+09  0.5812500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=66
  0.1710088E+05  0.2880148E+09  0.5937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=67
  0.1740017E+05  0.2870132E+09  0.6062500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=68
  0.1769897E+05  0.2860439E+09  0.6187500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=69
  0.1799726E+05  0.2851052E+09  0.6312500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=70
  0.1829506E+05  0.2841950E+09  0.6437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=71
  0.1859234E+05  0.2833118E+09  0.6562500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=72
  0.1888888E+05  0.2824506E+09  0.6687500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=73
  0.1916998E+05  0.2813942E+09  0.6812500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=74
  0.1942874E+05  0.2800539E+09  0.6937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=75
  0.1967242E+05  0.2785475E+09  0.7062500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=76
  0.1988510E+05  0.2766622E+09  0.7187500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=77
  0.2005813E+05  0.2742992E+09  0.7312500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=78
  0.2022044E+05  0.2718714E+09  0.7437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=79
  0.2086493E+05  0.2628652E+09  0.7937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=80
  0.2143391E+05  0.2540315E+09  0.8437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=81
  0.2179689E+05  0.2438813E+09  0.8937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=82
  0.2215242E+05  0.2347277E+09  0.9437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=83
  0.2250246E+05  0.2264399E+09  0.9937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=84
  0.2284960E+05  0.2189184E+09  0.1043750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=85
  0.2315817E+05  0.2117319E+09  0.1093750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=86
  0.2334244E+05  0.2040869E+09  0.1143750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=87
  0.2350339E+05  0.1968870E+09  0.1193750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=88
  0.2366256E+05  0.1902518E+09  0.1243750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=89
  0.2381993E+05  0.1841154E+09  0.1293750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=90
  0.2397325E+05  0.1784056E+09  0.1343750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=91
  0.2412364E+05  0.1730844E+09  0.1393750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=92
  0.2427222E+05  0.1681193E+09  0.1443750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=93
  0.2441897E+05  0.1634743E+09  0.1493750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=94
  0.2456383E+05  0.1591179E+09  0.1543750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=95
  0.2470635E+05  0.1550203E+09  0.1593750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=96
  0.2483931E+05  0.1511137E+09  0.1643750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=97
  0.2493619E+05  0.1472247E+09  0.1693750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=98
  0.2499904E+05  0.1433637E+09  0.1743750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=99
  0.2505189E+05  0.1396621E+09  0.1793750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=100
  0.2510242E+05  0.1361487E+09  0.1843750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=101
  0.2515161E+05  0.1328138E+09  0.1893750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=102
  0.2519718E+05  0.1296318E+09  0.1943750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=103
  0.2524161E+05  0.1266037E+09  0.1993750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=104
  0.2528476E+05  0.1237175E+09  0.2043750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=105
  0.2532726E+05  0.1209660E+09  0.2093750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=106
  0.2536905E+05  0.1183396E+09  0.2143750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=107
  0.2540967E+05  0.1158276E+09  0.2193750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=108
  0.2544976E+05  0.1134251E+09  0.2243750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=109
  0.2548930E+05  0.1111250E+09  0.2293750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=110
  0.2552729E+05  0.1089165E+09  0.2343750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=111
  0.2556355E+05  0.1067929E+09  0.2393750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=112
  0.2559940E+05  0.1047546E+09  0.2443750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=113
  0.2563486E+05  0.1027964E+09  0.2493750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=114
  0.2566951E+05  0.1009121E+09  0.2543750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=115
  0.2570372E+05  0.9909870E+08  0.2593750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=116
  0.2573762E+05  0.9735270E+08  0.2643750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=117
  0.2577119E+05  0.9567032E+08  0.2693750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=118
  0.2580436E+05  0.9404778E+08  0.2743750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=119
  0.2598843E+05  0.8538292E+08  0.3043750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=120
  0.2613087E+05  0.7814838E+08  0.3343750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=121
  0.2619302E+05  0.7188479E+08  0.3643750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=122
  0.2619302E+05  0.6641653E+08  0.3943750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=123
    3                                                                                                   Line 6 : number of output p-y curves
  0.7200000E+02   17                                                                                    Line 7:  Soft clay p-y curve depth (in), no. p-y points on curve no. 1
  0.0000000E+00  0.0000000E+00                                                                          Line 8(1): y(in), p(lb/in), for soft clay
  0.5688889E-02  0.4806667E+02                                                                          Line 8(2): y(in), p(lb/in), for soft clay
  0.4551111E-01  0.9613333E+02                                                                          Line 8(3): y(in), p(lb/in), for soft clay
  0.1536000E+00  0.1442000E+03                                                                          Line 8(4): y(in), p(lb/in), for soft clay
  0.3640889E+00  0.1922667E+03                                                                          Line 8(5): y(in), p(lb/in), for soft clay
  0.7111111E+00  0.2403333E+03                                                                          Line 8(6): y(in), p(lb/in), for soft clay
  0.1228800E+01  0.2884000E+03                                                                          Line 8(7): y(in), p(lb/in), for soft clay
  0.1951289E+01  0.3364667E+03                                                                          Line 8(8): y(in), p(lb/in), for soft clay
  0.2912711E+01  0.3845333E+03                                                                          Line 8(9): y(in), p(lb/in), for soft clay
  0.4147200E+01  0.4326000E+03                                                                          Line 8(10): y(in), p(lb/in), for soft clay
  0.5688889E+01  0.4806667E+03                                                                          Line 8(11): y(in), p(lb/in), for soft clay
  0.7571911E+01  0.5287333E+03                                                                          Line 8(12): y(in), p(lb/in), for soft clay
  0.9830400E+01  0.5768000E+03                                                                          Line 8(13): y(in), p(lb/in), for soft clay
  0.1249849E+02  0.6248667E+03                                                                          Line 8(14): y(in), p(lb/in), for soft clay
  0.1561031E+02  0.6729333E+03                                                                          Line 8(15): y(in), p(lb/in), for soft clay
  0.1920000E+02  0.7210000E+03                                                                          Line 8(16): y(in), p(lb/in), for soft clay
  0.2040000E+02  0.7210000E+03                                                                          Line 8(17): y(in), p(lb/in), for soft clay
  0.2400000E+03   17                                                                                    Line 7:  Reese sand p-y curve depth (in), no. p-y points on curve no. 2
  0.0000000E+00  0.0000000E+00                                                                          Line 8(1): y(in), p(lb/in), for sand
  0.2166850E-01  0.2755666E+03                                                                          Line 8(2): y(in), p(lb/in), for sand
  0.9242591E-01  0.6376523E+03                                                                          Line 8(3): y(in), p(lb/in), for sand
  0.1631833E+00  0.8858801E+03                                                                          Line 8(4): y(in), p(lb/in), for sand
  0.2339407E+00  0.1091065E+04                                                                          Line 8(5): y(in), p(lb/in), for sand
  0.3046981E+00  0.1271240E+04                                                                          Line 8(6): y(in), p(lb/in), for sand
  0.3754555E+00  0.1434431E+04                                                                          Line 8(7): y(in), p(lb/in), for sand
  0.4462130E+00  0.1585070E+04                                                                          Line 8(8): y(in), p(lb/in), for sand
  0.5169704E+00  0.1725919E+04                                                                          Line 8(9): y(in), p(lb/in), for sand
  0.5877278E+00  0.1858841E+04                                                                          Line 8(10): y(in), p(lb/in), for sand
  0.6584852E+00  0.1985165E+04                                                                          Line 8(11): y(in), p(lb/in), for sand
  0.7292426E+00  0.2105880E+04                                                                          Line 8(12): y(in), p(lb/in), for sand
  0.8000000E+00  0.2221748E+04                                                                          Line 8(13): y(in), p(lb/in), for sand
  0.1300000E+01  0.3024879E+04                                                                          Line 8(14): y(in), p(lb/in), for sand
  0.1800000E+01  0.3828009E+04                                                                          Line 8(15): y(in), p(lb/in), for sand
  0.1845000E+01  0.3828009E+04                                                                          Line 8(16): y(in), p(lb/in), for sand
  0.1890000E+01  0.3828009E+04                                                                          Line 8(17): y(in), p(lb/in), for sand
  0.4800000E+03   17                                                                                    Line 7:  Stiff clay w/o free water p-y curve depth (in), no. p-y points on curve no. 3
  0.0000000E+00  0.0000000E+00                                                                          Line 8(1): y(in), p(lb/in), for stiff clay w/o water
  0.1104000E-03  0.3646038E+03                                                                          Line 8(2): y(in), p(lb/in), for stiff clay w/o water
  0.5520000E-03  0.5452098E+03                                                                          Line 8(3): y(in), p(lb/in), for stiff clay w/o water
  0.1104000E-02  0.6483674E+03                                                                          Line 8(4): y(in), p(lb/in), for stiff clay w/o water
  0.5520000E-02  0.9695354E+03                                                                          Line 8(5): y(in), p(lb/in), for stiff clay w/o water
  0.1104000E-01  0.1152978E+04                                                                          Line 8(6): y(in), p(lb/in), for stiff clay w/o water
  0.5520000E-01  0.1724105E+04                                                                          Line 8(7): y(in), p(lb/in), for stiff clay w/o water
  0.1104000E+00  0.2050318E+04                                                                          Line 8(8): y(in), p(lb/in), for stiff clay w/o water
  0.2760000E+00  0.2578138E+04                                                                          Line 8(9): y(in), p(lb/in), for stiff clay w/o water
  0.5520000E+00  0.3065940E+04                                                                          Line 8(10): y(in), p(lb/in), for stiff clay w/o water
  0.8280000E+00  0.3393021E+04                                                                          Line 8(11): y(in), p(lb/in), for stiff clay w/o water
  0.1104000E+01  0.3646038E+04                                                                          Line 8(12): y(in), p(lb/in), for stiff clay w/o water
  0.2760000E+01  0.4584650E+04                                                                          Line 8(13): y(in), p(lb/in), for stiff clay w/o water
  0.5520000E+01  0.5452098E+04                                                                          Line 8(14): y(in), p(lb/in), for stiff clay w/o water
  0.1104000E+02  0.6483674E+04                                                                          Line 8(15): y(in), p(lb/in), for stiff clay w/o water
  0.1131600E+02  0.6483674E+04                                                                          Line 8(16): y(in), p(lb/in), for stiff clay w/o water
  0.1159200E+02  0.6483674E+04                                                                          Line 8(17): y(in), p(lb/in), for stiff clay w/o water
    3  121    1                                                                                         Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI
  0.0000000E+00  0.1408670E+00 -0.2212176E-04  0.3000000E+05 -0.7772714E+02  0.1195530E+13              Line 10(  1) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6000000E+01  0.1365291E+00  0.1794685E+06  0.2952173E+05 -0.8169783E+02  0.1195530E+13              Line 10(  2) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1200000E+02  0.1321967E+00  0.3559948E+06  0.2901978E+05 -0.8561620E+02  0.1195530E+13              Line 10(  3) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1800000E+02  0.1278750E+00  0.5294367E+06  0.2849450E+05 -0.8947725E+02  0.1195530E+13              Line 10(  4) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2400000E+02  0.1235692E+00  0.6996543E+06  0.2794624E+05 -0.9327591E+02  0.1195530E+13              Line 10(  5) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3000000E+02  0.1192845E+00  0.8665097E+06  0.2737539E+05 -0.9700707E+02  0.1195520E+13              Line 10(  6) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3600000E+02  0.1150259E+00  0.1029868E+07  0.2678238E+05 -0.1006656E+03  0.1195510E+13              Line 10(  7) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4200000E+02  0.1107983E+00  0.1189595E+07  0.2616764E+05 -0.1042462E+03  0.1195503E+13              Line 10(  8) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4800000E+02  0.1066066E+00  0.1345563E+07  0.2553167E+05 -0.1077438E+03  0.1195498E+13              Line 10(  9) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5400000E+02  0.1024553E+00  0.1497644E+07  0.2487498E+05 -0.1111531E+03  0.1195489E+13              Line 10( 10) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6000000E+02  0.9834915E-01  0.1645714E+07  0.2419811E+05 -0.1144687E+03  0.1195293E+13              Line 10( 11) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6600000E+02  0.9429256E-01  0.1789654E+07  0.2350165E+05 -0.1176854E+03  0.1195133E+13              Line 10( 12) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7200000E+02  0.9028987E-01  0.1929346E+07  0.2278620E+05 -0.1207977E+03  0.1195001E+13              Line 10( 13) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7800000E+02  0.8634531E-01  0.2064678E+07  0.2205241E+05 -0.1238004E+03  0.1194890E+13              Line 10( 14) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.8400000E+02  0.8246296E-01  0.2195540E+07  0.2130094E+05 -0.1266881E+03  0.1194796E+13              Line 10( 15) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.9000000E+02  0.7864676E-01  0.2321829E+07  0.2053251E+05 -0.1294553E+03  0.1194544E+13              Line 10( 16) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.9600000E+02  0.7490053E-01  0.2443443E+07  0.1974786E+05 -0.1320967E+03  0.1194240E+13              Line 10( 17) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1020000E+03  0.7122796E-01  0.2560287E+07  0.1894775E+05 -0.1346070E+03  0.1193976E+13              Line 10( 18) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1080000E+03  0.6763259E-01  0.2672270E+07  0.1813298E+05 -0.1369808E+03  0.1193744E+13              Line 10( 19) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1140000E+03  0.6411780E-01  0.2779305E+07  0.1730440E+05 -0.1392128E+03  0.1193540E+13              Line 10( 20) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1200000E+03  0.6068684E-01  0.2881312E+07  0.1646287E+05 -0.1412979E+03  0.1193360E+13              Line 10( 21) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1260000E+03  0.5734281E-01  0.2978214E+07  0.1560928E+05 -0.1432308E+03  0.1193200E+13              Line 10( 22) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1320000E+03  0.5408863E-01  0.3069943E+07  0.1474457E+05 -0.1450067E+03  0.1192899E+13              Line 10( 23) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1380000E+03  0.5092709E-01  0.3156432E+07  0.1386969E+05 -0.1466207E+03  0.1192624E+13              Line 10( 24) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1440000E+03  0.4786084E-01  0.3237624E+07  0.1243087E+05 -0.3329860E+03  0.1192379E+13              Line 10( 25) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1500000E+03  0.4489233E-01  0.3306810E+07  0.1044643E+05 -0.3284943E+03  0.1192180E+13              Line 10( 26) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1560000E+03  0.4202368E-01  0.3364149E+07  0.8493049E+04 -0.3226318E+03  0.1192021E+13              Line 10( 27) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1620000E+03  0.3925663E-01  0.3409853E+07  0.6578593E+04 -0.3155205E+03  0.1191898E+13              Line 10( 28) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1680000E+03  0.3659257E-01  0.3444178E+07  0.4710186E+04 -0.3072817E+03  0.1191808E+13              Line 10( 29) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1740000E+03  0.3403255E-01  0.3467420E+07  0.2894233E+04 -0.2980359E+03  0.1191748E+13              Line 10( 30) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1800000E+03  0.3157726E-01  0.3479912E+07  0.1136420E+04 -0.2879019E+03  0.1191716E+13              Line 10( 31) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1860000E+03  0.2922711E-01  0.3482019E+07 -0.5582754E+03 -0.2769964E+03  0.1191710E+13              Line 10( 32) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1920000E+03  0.2698214E-01  0.3474132E+07 -0.2185565E+04 -0.2654335E+03  0.1191731E+13              Line 10( 33) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1980000E+03  0.2484211E-01  0.3456669E+07 -0.3741839E+04 -0.2533245E+03  0.1191775E+13              Line 10( 34) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2040000E+03  0.2280650E-01  0.3430065E+07 -0.5224143E+04 -0.2407769E+03  0.1191845E+13              Line 10( 35) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2100000E+03  0.2087450E-01  0.3394773E+07 -0.6630159E+04 -0.2278949E+03  0.1191938E+13              Line 10( 36) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2160000E+03  0.1904503E-01  0.3351255E+07 -0.7958178E+04 -0.2147781E+03  0.1192056E+13              Line 10( 37) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2220000E+03  0.1731677E-01  0.3299986E+07 -0.9207077E+04 -0.2015218E+03  0.1192199E+13              Line 10( 38) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2280000E+03  0.1568815E-01  0.3241442E+07 -0.1037629E+05 -0.1882168E+03  0.1192368E+13              Line 10( 39) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2340000E+03  0.1415741E-01  0.3176102E+07 -0.1146579E+05 -0.1749484E+03  0.1192564E+13              Line 10( 40) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2400000E+03  0.1272253E-01  0.3104445E+07 -0.1247603E+05 -0.1617973E+03  0.1192788E+13              Line 10( 41) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2460000E+03  0.1138136E-01  0.3026945E+07 -0.1340793E+05 -0.1488383E+03  0.1193043E+13              Line 10( 42) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2520000E+03  0.1013152E-01  0.2944068E+07 -0.1426287E+05 -0.1361411E+03  0.1193255E+13              Line 10( 43) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2580000E+03  0.8970504E-02  0.2856273E+07 -0.1504260E+05 -0.1237695E+03  0.1193403E+13              Line 10( 44) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2640000E+03  0.7895650E-02  0.2764004E+07 -0.1574926E+05 -0.1117817E+03  0.1193568E+13              Line 10( 45) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2700000E+03  0.6904163E-02  0.2667695E+07 -0.1638529E+05 -0.1002304E+03  0.1193753E+13              Line 10( 46) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2760000E+03  0.5993125E-02  0.2567761E+07 -0.1695347E+05 -0.8916200E+02  0.1193960E+13              Line 10( 47) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2820000E+03  0.5159510E-02  0.2464602E+07 -0.1745681E+05 -0.7861741E+02  0.1194190E+13              Line 10( 48) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2880000E+03  0.4400192E-02  0.2358598E+07 -0.1789855E+05 -0.6863147E+02  0.1194449E+13              Line 10( 49) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2940000E+03  0.3711961E-02  0.2250109E+07 -0.1828215E+05 -0.5923318E+02  0.1194738E+13              Line 10( 50) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3000000E+03  0.3091531E-02  0.2139474E+07 -0.1861119E+05 -0.5044569E+02  0.1194835E+13              Line 10( 51) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3060000E+03  0.2535563E-02  0.2027010E+07 -0.1888938E+05 -0.4228655E+02  0.1194919E+13              Line 10( 52) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3120000E+03  0.2040663E-02  0.1913012E+07 -0.1912054E+05 -0.3476756E+02  0.1195015E+13              Line 10( 53) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3180000E+03  0.1603394E-02  0.1797750E+07 -0.1930853E+05 -0.2789485E+02  0.1195125E+13              Line 10( 54) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3240000E+03  0.1220276E-02  0.1681474E+07 -0.1945722E+05 -0.2166891E+02  0.1195250E+13              Line 10( 55) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3300000E+03  0.8878036E-03  0.1564407E+07 -0.1957048E+05 -0.1608468E+02  0.1195396E+13              Line 10( 56) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3360000E+03  0.6024440E-03  0.1446751E+07 -0.1965213E+05 -0.1113159E+02  0.1195495E+13              Line 10( 57) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3420000E+03  0.3606504E-03  0.1328687E+07 -0.1970591E+05 -0.6793709E+01  0.1195498E+13              Line 10( 58) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3480000E+03  0.1588676E-03  0.1210369E+07 -0.1973544E+05 -0.3049841E+01  0.1195502E+13              Line 10( 59) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3540000E+03 -0.6467590E-05  0.1091935E+07 -0.1974421E+05  0.1264891E+00  0.1195507E+13              Line 10( 60) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3600000E+03 -0.1389216E-03  0.9734982E+06 -0.1954462E+05  0.6640270E+02  0.1195513E+13              Line 10( 61) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3660000E+03 -0.2420611E-03  0.8574463E+06 -0.1899241E+05  0.1176676E+03  0.1195521E+13              Line 10( 62) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3720000E+03 -0.3193808E-03  0.7456254E+06 -0.1816581E+05  0.1578662E+03  0.1195530E+13              Line 10( 63) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3780000E+03 -0.3742481E-03  0.6394831E+06 -0.1712800E+05  0.1880715E+03  0.1195530E+13              Line 10( 64) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3840000E+03 -0.4098592E-03  0.5401075E+06 -0.1593567E+05  0.2093710E+03  0.1195530E+13              Line 10( 65) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3900000E+03 -0.4292066E-03  0.4482660E+06 -0.1463902E+05  0.2228453E+03  0.1195530E+13              Line 10( 66) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3960000E+03 -0.4350556E-03  0.3644443E+06 -0.1328184E+05  0.2295490E+03  0.1195530E+13              Line 10( 67) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4020000E+03 -0.4299305E-03  0.2888841E+06 -0.1190171E+05  0.2304951E+03  0.1195530E+13              Line 10( 68) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4080000E+03 -0.4161064E-03  0.2216201E+06 -0.1053029E+05  0.2266425E+03  0.1195530E+13              Line 10( 69) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4140000E+03 -0.3956089E-03  0.1625138E+06 -0.9193707E+04  0.2188861E+03  0.1195530E+13              Line 10( 70) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4200000E+03 -0.3702177E-03  0.1112864E+06 -0.7912899E+04  0.2080498E+03  0.1195530E+13              Line 10( 71) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4260000E+03 -0.3414754E-03  0.6754814E+05 -0.6704104E+04  0.1948820E+03  0.1195530E+13              Line 10( 72) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4320000E+03 -0.3106992E-03  0.3082524E+05 -0.5579300E+04  0.1800527E+03  0.1195530E+13              Line 10( 73) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4380000E+03 -0.2789947E-03  0.5840542E+03 -0.4546683E+04  0.1641529E+03  0.1195530E+13              Line 10( 74) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4440000E+03 -0.2472726E-03 -0.2374764E+05 -0.3611136E+04  0.1476961E+03  0.1195530E+13              Line 10( 75) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4500000E+03 -0.2162657E-03 -0.4276212E+05 -0.2774688E+04  0.1311199E+03  0.1195530E+13              Line 10( 76) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4560000E+03 -0.1865463E-03 -0.5705604E+05 -0.2036957E+04  0.1147903E+03  0.1195530E+13              Line 10( 77) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4620000E+03 -0.1585451E-03 -0.6721715E+05 -0.1395570E+04  0.9900531E+02  0.1195530E+13              Line 10( 78) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4680000E+03 -0.1325679E-03 -0.7381368E+05 -0.8465529E+03  0.8400055E+02  0.1195530E+13              Line 10( 79) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4740000E+03 -0.1088134E-03 -0.7738574E+05 -0.3846876E+03  0.6995453E+02  0.1195530E+13              Line 10( 80) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4800000E+03 -0.8738920E-04 -0.7843896E+05 -0.3840418E+01  0.5699454E+02  0.1195530E+13              Line 10( 81) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4860000E+03 -0.6832693E-04 -0.7743992E+05  0.3027509E+03  0.4520255E+02  0.1195530E+13              Line 10( 82) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4920000E+03 -0.5159654E-04 -0.7481311E+05  0.5422219E+03  0.3462114E+02  0.1195530E+13              Line 10( 83) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4980000E+03 -0.3711893E-04 -0.7093950E+05  0.7218631E+03  0.2525927E+02  0.1195530E+13              Line 10( 84) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5040000E+03 -0.2477747E-04 -0.6615612E+05  0.8489346E+03  0.1709789E+02  0.1195530E+13              Line 10( 85) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5100000E+03 -0.1442811E-04 -0.6075682E+05  0.9305137E+03  0.1009513E+02  0.1195530E+13              Line 10( 86) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5160000E+03 -0.5908266E-05 -0.5499373E+05  0.9732759E+03  0.4158953E+01  0.1195530E+13              Line 10( 87) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5220000E+03  0.9555971E-06 -0.4908058E+05  0.9837228E+03 -0.6766544E+00  0.1195530E+13              Line 10( 88) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5280000E+03  0.6341538E-05 -0.4319150E+05  0.9681421E+03 -0.4516925E+01  0.1195530E+13              Line 10( 89) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5340000E+03  0.1042689E-04 -0.3746477E+05  0.9321799E+03 -0.7470462E+01  0.1195530E+13              Line 10( 90) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5400000E+03  0.1338410E-04 -0.3200675E+05  0.8808327E+03 -0.9645273E+01  0.1195530E+13              Line 10( 91) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5460000E+03  0.1537751E-04 -0.2689577E+05  0.8184578E+03 -0.1114635E+02  0.1195530E+13              Line 10( 92) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5520000E+03  0.1656103E-04 -0.2218589E+05  0.7487974E+03 -0.1207381E+02  0.1195530E+13              Line 10( 93) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5580000E+03  0.1707649E-04 -0.1791054E+05  0.6750116E+03 -0.1252144E+02  0.1195530E+13              Line 10( 94) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5640000E+03  0.1705263E-04 -0.1408585E+05  0.5997200E+03 -0.1257576E+02  0.1195530E+13              Line 10( 95) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5700000E+03  0.1660461E-04 -0.1071381E+05  0.5250466E+03 -0.1231539E+02  0.1195530E+13              Line 10( 96) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5760000E+03  0.1583397E-04 -0.7785051E+04  0.4526683E+03 -0.1181069E+02  0.1195530E+13              Line 10( 97) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5820000E+03  0.1482891E-04 -0.5281432E+04  0.3838652E+03 -0.1112371E+02  0.1195530E+13              Line 10( 98) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5880000E+03  0.1366481E-04 -0.3178235E+04  0.3195691E+03 -0.1030833E+02  0.1195530E+13              Line 10( 99) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5940000E+03  0.1240501E-04 -0.1446119E+04  0.2604124E+03 -0.9410563E+01  0.1195530E+13              Line 10(100) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6000000E+03  0.1110166E-04 -0.5277417E+02  0.2067738E+03 -0.8468957E+01  0.1195530E+13              Line 10(101) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6060000E+03  0.9796729E-05  0.1035688E+04  0.1588216E+03 -0.7515122E+01  0.1195530E+13              Line 10(102) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6120000E+03  0.8522980E-05  0.1853600E+04  0.1165533E+03 -0.6574297E+01  0.1195530E+13              Line 10(103) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6180000E+03  0.7305047E-05  0.2434827E+04  0.7983254E+02 -0.5665963E+01  0.1195530E+13              Line 10(104) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6240000E+03  0.6160433E-05  0.2812063E+04  0.4842126E+02 -0.4804462E+01  0.1195530E+13              Line 10(105) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6300000E+03  0.5100495E-05  0.3016323E+04  0.2200901E+02 -0.3999622E+01  0.1195530E+13              Line 10(106) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6360000E+03  0.4131386E-05  0.3076577E+04  0.2380657E+00 -0.3257358E+01  0.1195530E+13              Line 10(107) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6420000E+03  0.3254918E-05  0.3019549E+04 -0.1727479E+02 -0.2580260E+01  0.1195530E+13              Line 10(108) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6480000E+03  0.2469376E-05  0.2869612E+04 -0.3091997E+02 -0.1968134E+01  0.1195530E+13              Line 10(109) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6540000E+03  0.1770245E-05  0.2648806E+04 -0.4107993E+02 -0.1418519E+01  0.1195530E+13              Line 10(110) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6600000E+03  0.1150874E-05  0.2376917E+04 -0.4811697E+02 -0.9271606E+00  0.1195530E+13              Line 10(111) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6660000E+03  0.6030774E-06  0.2071636E+04 -0.5236379E+02 -0.4884457E+00  0.1195530E+13              Line 10(112) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6720000E+03  0.1176624E-06  0.1748758E+04 -0.5411654E+02 -0.9580484E-01  0.1195530E+13              Line 10(113) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6780000E+03 -0.3150939E-06  0.1422421E+04 -0.5363019E+02  0.2579215E+00  0.1195530E+13              Line 10(114) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6840000E+03 -0.7050180E-06  0.1105360E+04 -0.5111600E+02  0.5801450E+00  0.1195530E+13              Line 10(115) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6900000E+03 -0.1061657E-05  0.8091780E+03 -0.4674092E+02  0.8782145E+00  0.1195530E+13              Line 10(116) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6960000E+03 -0.1393930E-05  0.5446068E+03 -0.4062891E+02  0.1159120E+01  0.1195530E+13              Line 10(117) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7020000E+03 -0.1709804E-05  0.3217607E+03 -0.3286392E+02  0.1429210E+01  0.1195530E+13              Line 10(118) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7080000E+03 -0.2015989E-05  0.1503641E+03 -0.2349455E+02  0.1693915E+01  0.1195530E+13              Line 10(119) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7140000E+03 -0.2317647E-05  0.3994767E+02 -0.1254038E+02  0.1957473E+01  0.1195530E+13              Line 10(120) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7200000E+03 -0.2618101E-05  0.0000000E+00  0.0000000E+00  0.2222654E+01  0.1195530E+13              Line 10(121) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
    0                                                                                                   Line 11: Num. points on Ytop vs. Length curve for load case 1
  0.0000000E+00  0.8076510E+00  0.1200000E+07  0.6000000E+05 -0.1391137E+03  0.1195503E+13              Line 10(  1) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6000000E+01  0.7818590E+00  0.1562654E+07  0.5914417E+05 -0.1461629E+03  0.1195503E+13              Line 10(  2) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1200000E+02  0.7561142E+00  0.1920037E+07  0.5824635E+05 -0.1531101E+03  0.1195009E+13              Line 10(  3) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1800000E+02  0.7304272E+00  0.2271897E+07  0.5730719E+05 -0.1599442E+03  0.1194678E+13              Line 10(  4) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2400000E+02  0.7048086E+00  0.2617985E+07  0.5632739E+05 -0.1666537E+03  0.1193854E+13              Line 10(  5) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3000000E+02  0.6792690E+00  0.2958057E+07  0.5530775E+05 -0.1732265E+03  0.1193233E+13              Line 10(  6) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3600000E+02  0.6538187E+00  0.3291876E+07  0.5424913E+05 -0.1796497E+03  0.1192222E+13              Line 10(  7) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4200000E+02  0.6284677E+00  0.3619207E+07  0.5315245E+05 -0.1859096E+03  0.1191375E+13              Line 10(  8) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4800000E+02  0.6032261E+00  0.3939824E+07  0.5201874E+05 -0.1919917E+03  0.1190360E+13              Line 10(  9) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5400000E+02  0.5781037E+00  0.4253505E+07  0.5084913E+05 -0.1978806E+03  0.1189379E+13              Line 10( 10) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6000000E+02  0.5531100E+00  0.4560036E+07  0.4964481E+05 -0.2035595E+03  0.1188418E+13              Line 10( 11) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6600000E+02  0.5282544E+00  0.4859212E+07  0.4840710E+05 -0.2090107E+03  0.1187355E+13              Line 10( 12) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7200000E+02  0.5035462E+00  0.5150834E+07  0.4713742E+05 -0.2142148E+03  0.1186439E+13              Line 10( 13) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7800000E+02  0.4789943E+00  0.5434713E+07  0.4583732E+05 -0.2191508E+03  0.1185373E+13              Line 10( 14) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.8400000E+02  0.4546074E+00  0.5710670E+07  0.4450848E+05 -0.2237957E+03  0.1184399E+13              Line 10( 15) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.9000000E+02  0.4303941E+00  0.5978535E+07  0.4315272E+05 -0.2281243E+03  0.1183481E+13              Line 10( 16) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.9600000E+02  0.4063626E+00  0.6238152E+07  0.4177202E+05 -0.2321086E+03  0.1182472E+13              Line 10( 17) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1020000E+03  0.3825211E+00  0.6489374E+07  0.4036854E+05 -0.2357175E+03  0.1181573E+13              Line 10( 18) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1080000E+03  0.3588773E+00  0.6732071E+07  0.3894464E+05 -0.2389160E+03  0.3895384E+12              Line 10( 19) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1140000E+03  0.3358556E+00  0.6966043E+07  0.3750260E+05 -0.2417646E+03  0.3819312E+12              Line 10( 20) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1200000E+03  0.3134905E+00  0.7191180E+07  0.3604456E+05 -0.2442499E+03  0.3760522E+12              Line 10( 21) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1260000E+03  0.2918139E+00  0.7407386E+07  0.3457273E+05 -0.2463585E+03  0.3708448E+12              Line 10( 22) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1320000E+03  0.2708564E+00  0.7614579E+07  0.3308943E+05 -0.2480777E+03  0.3662396E+12              Line 10( 23) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1380000E+03  0.2506473E+00  0.7812692E+07  0.3159701E+05 -0.2493953E+03  0.3621382E+12              Line 10( 24) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1440000E+03  0.2312149E+00  0.8001672E+07  0.2855664E+05 -0.7640596E+03  0.3584584E+12              Line 10( 25) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1500000E+03  0.2125861E+00  0.8162984E+07  0.2395455E+05 -0.7699726E+03  0.3554938E+12              Line 10( 26) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1560000E+03  0.1947839E+00  0.8296413E+07  0.1933330E+05 -0.7704436E+03  0.3531583E+12              Line 10( 27) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1620000E+03  0.1778275E+00  0.8401936E+07  0.1473406E+05 -0.7626360E+03  0.3513814E+12              Line 10( 28) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1680000E+03  0.1617318E+00  0.8479832E+07  0.1020722E+05 -0.7463094E+03  0.3501072E+12              Line 10( 29) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1740000E+03  0.1465081E+00  0.8530686E+07  0.5789035E+04 -0.7264196E+03  0.3492914E+12              Line 10( 30) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1800000E+03  0.1321636E+00  0.8555214E+07  0.1482135E+04 -0.7092138E+03  0.3489006E+12              Line 10( 31) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1860000E+03  0.1187019E+00  0.8554033E+07 -0.2699810E+04 -0.6847678E+03  0.3489193E+12              Line 10( 32) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1920000E+03  0.1061227E+00  0.8528024E+07 -0.6714134E+04 -0.6533404E+03  0.3493340E+12              Line 10( 33) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1980000E+03  0.9442238E-01  0.8478319E+07 -0.1052032E+05 -0.6153865E+03  0.3501316E+12              Line 10( 34) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2040000E+03  0.8359378E-01  0.8406286E+07 -0.1408119E+05 -0.5715720E+03  0.3513094E+12              Line 10( 35) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2100000E+03  0.7362660E-01  0.8313504E+07 -0.1736426E+05 -0.5227836E+03  0.3528665E+12              Line 10( 36) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2160000E+03  0.6450757E-01  0.8201732E+07 -0.2034299E+05 -0.4701276E+03  0.3548058E+12              Line 10( 37) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2220000E+03  0.5622073E-01  0.8072869E+07 -0.2303691E+05 -0.4278469E+03  0.3571304E+12              Line 10( 38) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2280000E+03  0.4874766E-01  0.7928441E+07 -0.2555148E+05 -0.4103423E+03  0.3598586E+12              Line 10( 39) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2340000E+03  0.4206775E-01  0.7769082E+07 -0.2795578E+05 -0.3910890E+03  0.3630205E+12              Line 10( 40) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2400000E+03  0.3615828E-01  0.7595490E+07 -0.3024069E+05 -0.3705492E+03  0.3666496E+12              Line 10( 41) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2460000E+03  0.3099458E-01  0.7408409E+07 -0.3240016E+05 -0.3492735E+03  0.3708214E+12              Line 10( 42) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2520000E+03  0.2655011E-01  0.7208610E+07 -0.3443169E+05 -0.3279031E+03  0.3756161E+12              Line 10( 43) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2580000E+03  0.2279652E-01  0.6996868E+07 -0.3633690E+05 -0.3071679E+03  0.3810980E+12              Line 10( 44) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2640000E+03  0.1970389E-01  0.6773936E+07 -0.3809527E+05 -0.2789555E+03  0.3874213E+12              Line 10( 45) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2700000E+03  0.1724071E-01  0.6540836E+07 -0.3968301E+05 -0.2502899E+03  0.1181398E+13              Line 10( 46) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2760000E+03  0.1497684E-01  0.6298685E+07 -0.4110233E+05 -0.2228161E+03  0.1182248E+13              Line 10( 47) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2820000E+03  0.1290477E-01  0.6048475E+07 -0.4236068E+05 -0.1966349E+03  0.1183200E+13              Line 10( 48) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2880000E+03  0.1101673E-01  0.5791149E+07 -0.4346608E+05 -0.1718321E+03  0.1184133E+13              Line 10( 49) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2940000E+03  0.9304751E-02  0.5527602E+07 -0.4442701E+05 -0.1484794E+03  0.1185034E+13              Line 10( 50) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3000000E+03  0.7760695E-02  0.5258676E+07 -0.4525236E+05 -0.1266342E+03  0.1186048E+13              Line 10( 51) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3060000E+03  0.6376256E-02  0.4985160E+07 -0.4595128E+05 -0.1063392E+03  0.1186946E+13              Line 10( 52) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3120000E+03  0.5143016E-02  0.4707784E+07 -0.4653316E+05 -0.8762353E+02  0.1187876E+13              Line 10( 53) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3180000E+03  0.4052452E-02  0.4427226E+07 -0.4700754E+05 -0.7050204E+02  0.1188896E+13              Line 10( 54) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3240000E+03  0.3095944E-02  0.4144103E+07 -0.4738397E+05 -0.5497586E+02  0.1189704E+13              Line 10( 55) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3300000E+03  0.2264836E-02  0.3858976E+07 -0.4767200E+05 -0.4103289E+02  0.1190639E+13              Line 10( 56) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3360000E+03  0.1550407E-02  0.3572348E+07 -0.4788104E+05 -0.2864746E+02  0.1191486E+13              Line 10( 57) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3420000E+03  0.9439142E-03  0.3284668E+07 -0.4802033E+05 -0.1778087E+02  0.1192242E+13              Line 10( 58) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3480000E+03  0.4366027E-03  0.2996327E+07 -0.4809881E+05 -0.8381627E+01  0.1193146E+13              Line 10( 59) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3540000E+03  0.1969732E-04  0.2707667E+07 -0.4812512E+05 -0.3852279E+00  0.1193675E+13              Line 10( 60) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3600000E+03 -0.3155476E-03  0.2418976E+07 -0.4767379E+05  0.1508276E+03  0.1194299E+13              Line 10( 61) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3660000E+03 -0.5778767E-03  0.2135701E+07 -0.4637858E+05  0.2809098E+03  0.1194837E+13              Line 10( 62) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3720000E+03 -0.7758580E-03  0.1862526E+07 -0.4438535E+05  0.3834976E+03  0.1195062E+13              Line 10( 63) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3780000E+03 -0.9177327E-03  0.1603145E+07 -0.4185129E+05  0.4611896E+03  0.1195345E+13              Line 10( 64) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3840000E+03 -0.1011326E-02  0.1360357E+07 -0.3897723E+05  0.4968301E+03  0.1195497E+13              Line 10( 65) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3900000E+03 -0.1063954E-02  0.1135447E+07 -0.3595250E+05  0.5114126E+03  0.1195505E+13              Line 10( 66) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3960000E+03 -0.1082391E-02  0.9289413E+06 -0.3285241E+05  0.5219518E+03  0.1195516E+13              Line 10( 67) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4020000E+03 -0.1072856E-02  0.7412200E+06 -0.2969902E+05  0.5291790E+03  0.1195530E+13              Line 10( 68) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4080000E+03 -0.1041000E-02  0.5725448E+06 -0.2651073E+05  0.5335850E+03  0.1195530E+13              Line 10( 69) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4140000E+03 -0.9919043E-03  0.4230751E+06 -0.2330342E+05  0.5355174E+03  0.1195530E+13              Line 10( 70) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4200000E+03 -0.9300686E-03  0.2928815E+06 -0.2012887E+05  0.5226672E+03  0.1195530E+13              Line 10( 71) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4260000E+03 -0.8594137E-03  0.1815022E+06 -0.1708945E+05  0.4904724E+03  0.1195530E+13              Line 10( 72) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4320000E+03 -0.7832933E-03  0.8777880E+05 -0.1425626E+05  0.4539247E+03  0.1195530E+13              Line 10( 73) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4380000E+03 -0.7045297E-03  0.1039616E+05 -0.1165090E+05  0.4145261E+03  0.1195530E+13              Line 10( 74) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4440000E+03 -0.6254531E-03 -0.5206361E+05 -0.9286575E+04  0.3735834E+03  0.1195530E+13              Line 10( 75) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4500000E+03 -0.5479442E-03 -0.1010741E+06 -0.7169184E+04  0.3322137E+03  0.1195530E+13              Line 10( 76) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4560000E+03 -0.4734789E-03 -0.1381242E+06 -0.5298484E+04  0.2913527E+03  0.1195530E+13              Line 10( 77) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4620000E+03 -0.4031728E-03 -0.1646848E+06 -0.3669129E+04  0.2517658E+03  0.1195530E+13              Line 10( 78) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4680000E+03 -0.3378257E-03 -0.1821809E+06 -0.2271650E+04  0.2140604E+03  0.1195530E+13              Line 10( 79) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4740000E+03 -0.2779644E-03 -0.1919697E+06 -0.1093372E+04  0.1786992E+03  0.1195530E+13              Line 10( 80) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4800000E+03 -0.2238838E-03 -0.1953241E+06 -0.1192286E+03  0.1460152E+03  0.1195530E+13              Line 10( 81) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4860000E+03 -0.1756848E-03 -0.1934209E+06  0.6674966E+03  0.1162265E+03  0.1195530E+13              Line 10( 82) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4920000E+03 -0.1333101E-03 -0.1873323E+06  0.1284528E+04  0.8945072E+02  0.1195530E+13              Line 10( 83) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4980000E+03 -0.9657644E-04 -0.1780224E+06  0.1750040E+04  0.6571984E+02  0.1195530E+13              Line 10( 84) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5040000E+03 -0.6520338E-04 -0.1663454E+06  0.2082182E+04  0.4499412E+02  0.1195530E+13              Line 10( 85) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5100000E+03 -0.3883935E-04 -0.1530477E+06  0.2298690E+04  0.2717530E+02  0.1195530E+13              Line 10( 86) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5160000E+03 -0.1708391E-04 -0.1387708E+06  0.2416293E+04  0.1202573E+02  0.1195530E+13              Line 10( 87) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5220000E+03  0.4928411E-06 -0.1240601E+06  0.2451323E+04 -0.3489788E+00  0.1195530E+13              Line 10( 88) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5280000E+03  0.1433388E-04 -0.1093612E+06  0.2419648E+04 -0.1020968E+02  0.1195530E+13              Line 10( 89) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5340000E+03  0.2488181E-04 -0.9502917E+05  0.2335538E+04 -0.1782685E+02  0.1195530E+13              Line 10( 90) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5400000E+03  0.3256821E-04 -0.8133836E+05  0.2211646E+04 -0.2347034E+02  0.1195530E+13              Line 10( 91) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5460000E+03  0.3780534E-04 -0.6849200E+05  0.2059026E+04 -0.2740312E+02  0.1195530E+13              Line 10( 92) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5520000E+03  0.4098003E-04 -0.5663173E+05  0.1887187E+04 -0.2987645E+02  0.1195530E+13              Line 10( 93) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5580000E+03  0.4244941E-04 -0.4584668E+05  0.1704179E+04 -0.3112627E+02  0.1195530E+13              Line 10( 94) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5640000E+03  0.4253825E-04 -0.3618190E+05  0.1516689E+04 -0.3137059E+02  0.1195530E+13              Line 10( 95) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5700000E+03  0.4153758E-04 -0.2764624E+05  0.1330153E+04 -0.3080781E+02  0.1195530E+13              Line 10( 96) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5760000E+03  0.3970441E-04 -0.2021949E+05  0.1148882E+04 -0.2961585E+02  0.1195530E+13              Line 10( 97) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5820000E+03  0.3726240E-04 -0.1385879E+05  0.9761792E+03 -0.2795189E+02  0.1195530E+13              Line 10( 98) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5880000E+03  0.3440307E-04 -0.8504280E+04  0.8144655E+03 -0.2595266E+02  0.1195530E+13              Line 10( 99) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5940000E+03  0.3128765E-04 -0.4084012E+04  0.6654022E+03 -0.2373512E+02  0.1195530E+13              Line 10(100) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6000000E+03  0.2804926E-04 -0.5181832E+03  0.5300043E+03 -0.2139751E+02  0.1195530E+13              Line 10(101) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6060000E+03  0.2479526E-04  0.2277338E+04  0.4087501E+03 -0.1902057E+02  0.1195530E+13              Line 10(102) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6120000E+03  0.2160984E-04  0.4388106E+04  0.3016814E+03 -0.1666899E+02  0.1195530E+13              Line 10(103) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6180000E+03  0.1855655E-04  0.5898762E+04  0.2084957E+03 -0.1439289E+02  0.1195530E+13              Line 10(104) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6240000E+03  0.1568089E-04  0.6891240E+04  0.1286289E+03 -0.1222938E+02  0.1195530E+13              Line 10(105) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6300000E+03  0.1301274E-04  0.7443418E+04  0.6132845E+02 -0.1020411E+02  0.1195530E+13              Line 10(106) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6360000E+03  0.1056872E-04  0.7628204E+04  0.5717631E+01 -0.8332827E+01  0.1195530E+13              Line 10(107) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6420000E+03  0.8354411E-05  0.7512962E+04 -0.3914914E+02 -0.6622764E+01  0.1195530E+13              Line 10(108) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6480000E+03  0.6366330E-05  0.7159255E+04 -0.7423965E+02 -0.5074071E+01  0.1195530E+13              Line 10(109) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6540000E+03  0.4593829E-05  0.6622838E+04 -0.1005051E+03 -0.3681094E+01  0.1195530E+13              Line 10(110) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6600000E+03  0.3020757E-05  0.5953862E+04 -0.1188491E+03 -0.2433565E+01  0.1195530E+13              Line 10(111) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6660000E+03  0.1626967E-05  0.5197242E+04 -0.1301030E+03 -0.1317717E+01  0.1195530E+13              Line 10(112) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6720000E+03  0.3896785E-06  0.4393153E+04 -0.1350080E+03 -0.3172900E+00  0.1195530E+13              Line 10(113) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6780000E+03 -0.7153232E-06  0.3577614E+04 -0.1342033E+03  0.5855311E+00  0.1195530E+13              Line 10(114) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6840000E+03 -0.1712595E-05  0.2783134E+04 -0.1282189E+03  0.1409260E+01  0.1195530E+13              Line 10(115) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6900000E+03 -0.2626061E-05  0.2039370E+04 -0.1174742E+03  0.2172306E+01  0.1195530E+13              Line 10(116) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6960000E+03 -0.3478117E-05  0.1373797E+04 -0.1022806E+03  0.2892221E+01  0.1195530E+13              Line 10(117) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7020000E+03 -0.4288805E-05  0.8123353E+03 -0.8284902E+02  0.3584974E+01  0.1195530E+13              Line 10(118) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7080000E+03 -0.5075032E-05  0.3799280E+03 -0.5930136E+02  0.4264245E+01  0.1195530E+13              Line 10(119) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7140000E+03 -0.5849818E-05  0.1010312E+03 -0.3168644E+02  0.4940729E+01  0.1195530E+13              Line 10(120) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7200000E+03 -0.6621562E-05  0.0000000E+00  0.0000000E+00  0.5621418E+01  0.1195530E+13              Line 10(121) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
    0                                                                                                   Line 11: Num. points on Ytop vs. Length curve for load case 2
  0.0000000E+00  0.1150124E+00 -0.6978376E+07  0.6000000E+05 -0.7264748E+02  0.3816250E+12              Line 10(  1) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6000000E+01  0.1146832E+00 -0.6619618E+07  0.5955080E+05 -0.7708525E+02  0.3816250E+12              Line 10(  2) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1200000E+02  0.1137296E+00 -0.6263510E+07  0.5907526E+05 -0.8142840E+02  0.1182377E+13              Line 10(  3) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1800000E+02  0.1125853E+00 -0.5910295E+07  0.5857370E+05 -0.8575906E+02  0.1183752E+13              Line 10(  4) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2400000E+02  0.1112613E+00 -0.5560131E+07  0.5804621E+05 -0.9007047E+02  0.1184918E+13              Line 10(  5) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3000000E+02  0.1097683E+00 -0.5213177E+07  0.5749293E+05 -0.9435590E+02  0.1186230E+13              Line 10(  6) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3600000E+02  0.1081171E+00 -0.4869587E+07  0.5691404E+05 -0.9860865E+02  0.1187320E+13              Line 10(  7) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4200000E+02  0.1063183E+00 -0.4529518E+07  0.5630975E+05 -0.1028220E+03  0.1188534E+13              Line 10(  8) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4800000E+02  0.1043823E+00 -0.4193124E+07  0.5568031E+05 -0.1069894E+03  0.1189556E+13              Line 10(  9) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5400000E+02  0.1023193E+00 -0.3860555E+07  0.5502603E+05 -0.1111040E+03  0.1190634E+13              Line 10( 10) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6000000E+02  0.1001397E+00 -0.3531963E+07  0.5434724E+05 -0.1151592E+03  0.1191585E+13              Line 10( 11) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6600000E+02  0.9785332E-01 -0.3207495E+07  0.5364432E+05 -0.1191485E+03  0.1192468E+13              Line 10( 12) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7200000E+02  0.9547013E-01 -0.2887297E+07  0.5291768E+05 -0.1230650E+03  0.1193350E+13              Line 10( 13) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7800000E+02  0.9299983E-01 -0.2571512E+07  0.5216778E+05 -0.1269023E+03  0.1193951E+13              Line 10( 14) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.8400000E+02  0.9045200E-01 -0.2260280E+07  0.5139511E+05 -0.1306536E+03  0.1194710E+13              Line 10( 15) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.9000000E+02  0.8783606E-01 -0.1953738E+07  0.5060021E+05 -0.1343124E+03  0.1194980E+13              Line 10( 16) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.9600000E+02  0.8516126E-01 -0.1652019E+07  0.4978366E+05 -0.1378722E+03  0.1195285E+13              Line 10( 17) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1020000E+03  0.8243670E-01 -0.1355254E+07  0.4894606E+05 -0.1413263E+03  0.1195497E+13              Line 10( 18) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1080000E+03  0.7967134E-01 -0.1063569E+07  0.4808808E+05 -0.1446683E+03  0.1195509E+13              Line 10( 19) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1140000E+03  0.7687394E-01 -0.7770847E+06  0.4721040E+05 -0.1478919E+03  0.1195528E+13              Line 10( 20) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1200000E+03  0.7405315E-01 -0.4959202E+06  0.4631375E+05 -0.1509906E+03  0.1195530E+13              Line 10( 21) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1260000E+03  0.7121742E-01 -0.2201884E+06  0.4539890E+05 -0.1539585E+03  0.1195530E+13              Line 10( 22) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1320000E+03  0.6837507E-01  0.5000218E+05  0.4446666E+05 -0.1567893E+03  0.1195530E+13              Line 10( 23) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1380000E+03  0.6553422E-01  0.3145481E+06  0.4351786E+05 -0.1594774E+03  0.1195530E+13              Line 10( 24) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1440000E+03  0.6270284E-01  0.5733509E+06  0.4173068E+05 -0.4362475E+03  0.1195530E+13              Line 10( 25) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1500000E+03  0.5988872E-01  0.8164454E+06  0.3910725E+05 -0.4382286E+03  0.1195524E+13              Line 10( 26) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1560000E+03  0.5709919E-01  0.1043759E+07  0.3647745E+05 -0.4383722E+03  0.1195510E+13              Line 10( 27) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1620000E+03  0.5434110E-01  0.1255284E+07  0.3385206E+05 -0.4367600E+03  0.1195501E+13              Line 10( 28) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1680000E+03  0.5162080E-01  0.1451079E+07  0.3124134E+05 -0.4334795E+03  0.1195495E+13              Line 10( 29) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1740000E+03  0.4894419E-01  0.1631260E+07  0.2865503E+05 -0.4286229E+03  0.1195310E+13              Line 10( 30) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1800000E+03  0.4631672E-01  0.1796000E+07  0.2610230E+05 -0.4222872E+03  0.1195127E+13              Line 10( 31) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1860000E+03  0.4374335E-01  0.1945528E+07  0.2359172E+05 -0.4145724E+03  0.1194987E+13              Line 10( 32) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1920000E+03  0.4122859E-01  0.2080118E+07  0.2113126E+05 -0.4055813E+03  0.1194878E+13              Line 10( 33) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1980000E+03  0.3877650E-01  0.2200096E+07  0.1872826E+05 -0.3954187E+03  0.1194793E+13              Line 10( 34) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2040000E+03  0.3639070E-01  0.2305825E+07  0.1640354E+05 -0.3794869E+03  0.1194586E+13              Line 10( 35) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2100000E+03  0.3407438E-01  0.2397879E+07  0.1421082E+05 -0.3514195E+03  0.1194350E+13              Line 10( 36) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2160000E+03  0.3183035E-01  0.2477267E+07  0.1219376E+05 -0.3209355E+03  0.1194161E+13              Line 10( 37) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2220000E+03  0.2966099E-01  0.2545087E+07  0.1033397E+05 -0.2989959E+03  0.1194009E+13              Line 10( 38) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2280000E+03  0.2756838E-01  0.2602127E+07  0.8545545E+04 -0.2971440E+03  0.1193887E+13              Line 10( 39) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2340000E+03  0.2555422E-01  0.2648455E+07  0.6772034E+04 -0.2940263E+03  0.1193792E+13              Line 10( 40) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2400000E+03  0.2361993E-01  0.2684181E+07  0.5020968E+04 -0.2896626E+03  0.1193721E+13              Line 10( 41) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2460000E+03  0.2176659E-01  0.2709464E+07  0.3299730E+04 -0.2840834E+03  0.1193671E+13              Line 10( 42) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2520000E+03  0.1999497E-01  0.2724503E+07  0.1641439E+04 -0.2686800E+03  0.1193643E+13              Line 10( 43) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2580000E+03  0.1830552E-01  0.2729853E+07  0.7769453E+02 -0.2525682E+03  0.1193632E+13              Line 10( 44) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2640000E+03  0.1669840E-01  0.2726095E+07 -0.1389227E+04 -0.2364055E+03  0.1193640E+13              Line 10( 45) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2700000E+03  0.1517349E-01  0.2713809E+07 -0.2759281E+04 -0.2202794E+03  0.1193663E+13              Line 10( 46) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2760000E+03  0.1373044E-01  0.2693577E+07 -0.4032938E+04 -0.2042729E+03  0.1193702E+13              Line 10( 47) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2820000E+03  0.1236862E-01  0.2665975E+07 -0.5211153E+04 -0.1884653E+03  0.1193757E+13              Line 10( 48) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2880000E+03  0.1108719E-01  0.2631572E+07 -0.6295342E+04 -0.1729311E+03  0.1193826E+13              Line 10( 49) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2940000E+03  0.9885121E-02  0.2590927E+07 -0.7287358E+04 -0.1577406E+03  0.1193910E+13              Line 10( 50) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3000000E+03  0.8761176E-02  0.2544589E+07 -0.8189458E+04 -0.1429594E+03  0.1194010E+13              Line 10( 51) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3060000E+03  0.7713951E-02  0.2493088E+07 -0.9004282E+04 -0.1286485E+03  0.1194125E+13              Line 10( 52) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3120000E+03  0.6741887E-02  0.2436941E+07 -0.9734819E+04 -0.1148641E+03  0.1194256E+13              Line 10( 53) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3180000E+03  0.5843283E-02  0.2376644E+07 -0.1038439E+05 -0.1016578E+03  0.1194403E+13              Line 10( 54) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3240000E+03  0.5016313E-02  0.2312674E+07 -0.1095659E+05 -0.8907657E+02  0.1194568E+13              Line 10( 55) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3300000E+03  0.4259038E-02  0.2245482E+07 -0.1145531E+05 -0.7716261E+02  0.1194751E+13              Line 10( 56) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3360000E+03  0.3569424E-02  0.2175499E+07 -0.1188465E+05 -0.6595360E+02  0.1194809E+13              Line 10( 57) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3420000E+03  0.2945358E-02  0.2103129E+07 -0.1224896E+05 -0.5548282E+02  0.1194861E+13              Line 10( 58) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3480000E+03  0.2384657E-02  0.2028749E+07 -0.1255275E+05 -0.4577917E+02  0.1194918E+13              Line 10( 59) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3540000E+03  0.1885078E-02  0.1952708E+07 -0.1280069E+05 -0.3686718E+02  0.1194981E+13              Line 10( 60) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3600000E+03  0.1444325E-02  0.1875328E+07 -0.1443594E+05 -0.5082159E+03  0.1195050E+13              Line 10( 61) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3660000E+03  0.1060066E-02  0.1779642E+07 -0.1739575E+05 -0.4783898E+03  0.1195143E+13              Line 10( 62) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3720000E+03  0.7294134E-03  0.1666722E+07 -0.1991255E+05 -0.3605406E+03  0.1195268E+13              Line 10( 63) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3780000E+03  0.4489601E-03  0.1540813E+07 -0.2167102E+05 -0.2256166E+03  0.1195428E+13              Line 10( 64) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3840000E+03  0.2149080E-03  0.1406773E+07 -0.2267722E+05 -0.1097828E+03  0.1195496E+13              Line 10( 65) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3900000E+03  0.2321804E-04  0.1268772E+07 -0.2304273E+05 -0.1205487E+02  0.1195500E+13              Line 10( 66) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3960000E+03 -0.1302654E-03  0.1130329E+07 -0.2287270E+05  0.6873213E+02  0.1195505E+13              Line 10( 67) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4020000E+03 -0.2497116E-03  0.9943542E+06 -0.2226487E+05  0.1338758E+03  0.1195512E+13              Line 10( 68) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4080000E+03 -0.3392151E-03  0.8631927E+06 -0.2130896E+05  0.1847617E+03  0.1195521E+13              Line 10( 69) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4140000E+03 -0.4027258E-03  0.7386773E+06 -0.2008620E+05  0.2228238E+03  0.1195530E+13              Line 10( 70) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4200000E+03 -0.4439933E-03  0.6221792E+06 -0.1866920E+05  0.2495092E+03  0.1195530E+13              Line 10( 71) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4260000E+03 -0.4665257E-03  0.5146596E+06 -0.1712193E+05  0.2662489E+03  0.1195530E+13              Line 10( 72) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4320000E+03 -0.4735605E-03  0.4167219E+06 -0.1549989E+05  0.2744321E+03  0.1195530E+13              Line 10( 73) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4380000E+03 -0.4680470E-03  0.3286613E+06 -0.1385043E+05  0.2753861E+03  0.1195530E+13              Line 10( 74) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4440000E+03 -0.4526368E-03  0.2505126E+06 -0.1221319E+05  0.2703602E+03  0.1195530E+13              Line 10( 75) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4500000E+03 -0.4296831E-03  0.1820953E+06 -0.1062057E+05  0.2605130E+03  0.1195530E+13              Line 10( 76) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4560000E+03 -0.4012461E-03  0.1230554E+06 -0.9098321E+04  0.2469046E+03  0.1195530E+13              Line 10( 77) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4620000E+03 -0.3691036E-03  0.7290334E+05 -0.7666134E+04  0.2304910E+03  0.1195530E+13              Line 10( 78) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4680000E+03 -0.3347659E-03  0.3104851E+05 -0.6338296E+04  0.2121216E+03  0.1195530E+13              Line 10( 79) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4740000E+03 -0.2994933E-03 -0.3170133E+04 -0.5124312E+04  0.1925397E+03  0.1195530E+13              Line 10( 80) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4800000E+03 -0.2643160E-03 -0.3045733E+05 -0.4029538E+04  0.1723848E+03  0.1195530E+13              Line 10( 81) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4860000E+03 -0.2300560E-03 -0.5153848E+05 -0.3055795E+04  0.1521965E+03  0.1195530E+13              Line 10( 82) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4920000E+03 -0.1973478E-03 -0.6714026E+05 -0.2201946E+04  0.1324199E+03  0.1195530E+13              Line 10( 83) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4980000E+03 -0.1666615E-03 -0.7797451E+05 -0.1464449E+04  0.1134124E+03  0.1195530E+13              Line 10( 84) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5040000E+03 -0.1383230E-03 -0.8472545E+05 -0.8378590E+03  0.9545092E+02  0.1195530E+13              Line 10( 85) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5100000E+03 -0.1125359E-03 -0.8803964E+05 -0.3152873E+03  0.7873963E+02  0.1195530E+13              Line 10( 86) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5160000E+03 -0.8939980E-04 -0.8851868E+05  0.1097228E+03  0.6293041E+02  0.1195530E+13              Line 10( 87) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5220000E+03 -0.6892920E-04 -0.8673169E+05  0.4449395E+03  0.4880849E+02  0.1195530E+13              Line 10( 88) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5280000E+03 -0.5107028E-04 -0.8318707E+05  0.7004934E+03  0.3637613E+02  0.1195530E+13              Line 10( 89) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5340000E+03 -0.3571630E-04 -0.7833241E+05  0.8863898E+03  0.2558935E+02  0.1195530E+13              Line 10( 90) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5400000E+03 -0.2272108E-04 -0.7255606E+05  0.1012280E+04  0.1637399E+02  0.1195530E+13              Line 10( 91) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5460000E+03 -0.1191068E-04 -0.6618982E+05  0.1087302E+04  0.8633433E+01  0.1195530E+13              Line 10( 92) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5520000E+03 -0.3093401E-05 -0.5951236E+05  0.1119968E+04  0.2255241E+01  0.1195530E+13              Line 10( 93) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5580000E+03  0.3931836E-05 -0.5275337E+05  0.1118085E+04 -0.2883041E+01  0.1195530E+13              Line 10( 94) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5640000E+03  0.9368555E-05 -0.4609784E+05  0.1088709E+04 -0.6909007E+01  0.1195530E+13              Line 10( 95) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5700000E+03  0.1341717E-04 -0.3969076E+05  0.1038128E+04 -0.9951316E+01  0.1195530E+13              Line 10( 96) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5760000E+03  0.1627061E-04 -0.3364169E+05  0.9718645E+03 -0.1213638E+02  0.1195530E+13              Line 10( 97) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5820000E+03  0.1811102E-04 -0.2802933E+05  0.8946981E+03 -0.1358574E+02  0.1195530E+13              Line 10( 98) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5880000E+03  0.1910742E-04 -0.2290588E+05  0.8106987E+03 -0.1441407E+02  0.1195530E+13              Line 10( 99) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5940000E+03  0.1941406E-04 -0.1830120E+05  0.7232734E+03 -0.1472770E+02  0.1195530E+13              Line 10(100) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6000000E+03  0.1916962E-04 -0.1422661E+05  0.6352194E+03 -0.1462364E+02  0.1195530E+13              Line 10(101) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6060000E+03  0.1849679E-04 -0.1067839E+05  0.5487815E+03 -0.1418898E+02  0.1195530E+13              Line 10(102) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6120000E+03  0.1750240E-04 -0.7640899E+04  0.4657126E+03 -0.1350068E+02  0.1195530E+13              Line 10(103) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6180000E+03  0.1627793E-04 -0.5089391E+04  0.3873339E+03 -0.1262554E+02  0.1195530E+13              Line 10(104) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6240000E+03  0.1490021E-04 -0.2992372E+04  0.3145957E+03 -0.1162053E+02  0.1195530E+13              Line 10(105) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6300000E+03  0.1343238E-04 -0.1313673E+04  0.2481346E+03 -0.1053318E+02  0.1195530E+13              Line 10(106) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6360000E+03  0.1192500E-04 -0.1416169E+02  0.1883285E+03 -0.9402169E+01  0.1195530E+13              Line 10(107) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6420000E+03  0.1041718E-04  0.9468720E+03  0.1353481E+03 -0.8257978E+01  0.1195530E+13              Line 10(108) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6480000E+03  0.8937884E-05  0.1610613E+04  0.8920322E+02 -0.7123643E+01  0.1195530E+13              Line 10(109) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6540000E+03  0.7507083E-05  0.2017893E+04  0.4978573E+02 -0.6015521E+01  0.1195530E+13              Line 10(110) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6600000E+03  0.6137046E-05  0.2208602E+04  0.1690689E+02 -0.4944092E+01  0.1195530E+13              Line 10(111) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6660000E+03  0.4833514E-05  0.2221310E+04 -0.9669696E+01 -0.3914769E+01  0.1195530E+13              Line 10(112) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6720000E+03  0.3596870E-05  0.2093073E+04 -0.3020010E+02 -0.2928699E+01  0.1195530E+13              Line 10(113) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6780000E+03  0.2423254E-05  0.1859391E+04 -0.4493689E+02 -0.1983565E+01  0.1195530E+13              Line 10(114) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6840000E+03  0.1305627E-05  0.1554289E+04 -0.5411071E+02 -0.1074374E+01  0.1195530E+13              Line 10(115) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6900000E+03  0.2348040E-06  0.1210500E+04 -0.5791653E+02 -0.1942325E+00  0.1195530E+13              Line 10(116) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6960000E+03 -0.7995685E-06  0.8597115E+03 -0.5650459E+02  0.6648796E+00  0.1195530E+13              Line 10(117) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7020000E+03 -0.1808053E-05  0.5328535E+03 -0.4997595E+02  0.1511336E+01  0.1195530E+13              Line 10(118) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7080000E+03 -0.2800493E-05  0.2604003E+03 -0.3838268E+02  0.2353086E+01  0.1195530E+13              Line 10(119) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7140000E+03 -0.3785091E-05  0.7265673E+02 -0.2173281E+02  0.3196870E+01  0.1195530E+13              Line 10(120) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7200000E+03 -0.4767501E-05  0.0000000E+00  0.0000000E+00  0.4047401E+01  0.1195530E+13              Line 10(121) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
    0                                                                                                   Line 11: Num. points on Ytop vs. Length curve for load case 3
  0.3000000E+05  0.1408670E+00  0.3482019E+07  0.3000000E+05 -0.7229725E-03                             Line 13: TopV(lbs), TopY(in), Max Moment(in-lbs), Max Shear(lbs), Rotation(rad)
  0.6000000E+05  0.8076510E+00  0.8555214E+07  0.6000000E+05 -0.4301662E-02                             Line 13: TopV(lbs), TopY(in), Max Moment(in-lbs), Max Shear(lbs), Rotation(rad)
  0.6000000E+05  0.1150124E+00 -0.6978376E+07  0.6000000E+05 -0.8095376E-17                             Line 13: TopV(lbs), TopY(in), Max Moment(in-lbs), Max Shear(lbs), Rotation(rad)
    0    0    0                                                                                         Line 16: Number pushover steps computed, pushover BC type
    0  0.0000000E+00  0.0000000E+00                                                                     Line 18: Number of buckling points computed, Vtop, Mtop
