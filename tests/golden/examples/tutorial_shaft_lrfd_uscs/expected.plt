    3    1    0
    1                                                                                                   Line 2 : Total number of sections
    2                                                                                                   Line 3c : Number of axial thrusts for LRFD analyses
  123            0.1875000E+03  0.2571104E+05                                                           Line 4acd : Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips), Section 1
  0.7477645E+03  0.1196423E+10  0.6250000E-06                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=1
  0.1495446E+04  0.1196357E+10  0.1250000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=2
  0.2241496E+04  0.1195464E+10  0.1875000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=3
  0.2984385E+04  0.1193754E+10  0.2500000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=4
  0.3723764E+04  0.1191604E+10  0.3125000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=5
  0.4459537E+04  0.1189210E+10  0.3750000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=6
  0.5191674E+04  0.1186668E+10  0.4375000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=7
  0.5920160E+04  0.1184032E+10  0.5000000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=8
  0.6644988E+04  0.1181331E+10  0.5625000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=9
  0.6644988E+04  0.1063198E+10  0.6250000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=10
  0.6644988E+04  0.9665437E+09  0.6875000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=11
  0.6644988E+04  0.8859984E+09  0.7500000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=12
  0.6644988E+04  0.8178447E+09  0.8125000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=13
  0.6644988E+04  0.7594272E+09  0.8750000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=14
  0.6644988E+04  0.7087987E+09  0.9375000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=15
  0.6644988E+04  0.6644988E+09  0.1000000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=16
  0.6644988E+04  0.6254106E+09  0.1062500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=17
  0.6644988E+04  0.5906656E+09  0.1125000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=18
  0.6644988E+04  0.5595779E+09  0.1187500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=19
  0.6644988E+04  0.5315990E+09  0.1250000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=20
  0.6644988E+04  0.5062848E+09  0.1312500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=21
  0.6644988E+04  0.4832719E+09  0.1375000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=22
  0.6644988E+04  0.4622600E+09  0.1437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=23
  0.6644988E+04  0.4429992E+09  0.1500000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=24
  0.6644988E+04  0.4252792E+09  0.1562500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=25
  0.6644988E+04  0.4089223E+09  0.1625000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=26
  0.6644988E+04  0.3937771E+09  0.1687500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=27
  0.6644988E+04  0.3797136E+09  0.1750000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=28
  0.6798358E+04  0.3750818E+09  0.1812500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=29
  0.6957344E+04  0.3710584E+09  0.1875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=30
  0.7116217E+04  0.3672886E+09  0.1937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=31
  0.7274975E+04  0.3637487E+09  0.2000000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=32
  0.7433067E+04  0.3603911E+09  0.2062500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=33
  0.7591025E+04  0.3572247E+09  0.2125000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=34
  0.7748872E+04  0.3542342E+09  0.2187500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=35
  0.7906607E+04  0.3514048E+09  0.2250000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=36
  0.8064231E+04  0.3487235E+09  0.2312500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=37
  0.8221531E+04  0.3461697E+09  0.2375000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=38
  0.8378484E+04  0.3437327E+09  0.2437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=39
  0.8692060E+04  0.3392023E+09  0.2562500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=40
  0.9005196E+04  0.3350771E+09  0.2687500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=41
  0.9317889E+04  0.3313027E+09  0.2812500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=42
  0.9629547E+04  0.3278144E+09  0.2937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=43
  0.9940723E+04  0.3245950E+09  0.3062500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=44
  0.1025146E+05  0.3216144E+09  0.3187500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=45
  0.1056176E+05  0.3188455E+09  0.3312500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=46
  0.1087161E+05  0.3162650E+09  0.3437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=47
  0.1118093E+05  0.3138508E+09  0.3562500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=48
  0.1148950E+05  0.3115797E+09  0.3687500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=49
  0.1179763E+05  0.3094460E+09  0.3812500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=50
  0.1210531E+05  0.3074365E+09  0.3937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=51
  0.1241255E+05  0.3055396E+09  0.4062500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=52
  0.1271933E+05  0.3037452E+09  0.4187500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=53
  0.1302566E+05  0.3020444E+09  0.4312500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=54
  0.1333154E+05  0.3004291E+09  0.4437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=55
  0.1363696E+05  0.2988923E+09  0.4562500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=56
  0.1394192E+05  0.2974276E+09  0.4687500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=57
  0.1424639E+05  0.2960290E+09  0.4812500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=58
  0.1455024E+05  0.2946884E+09  0.4937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=59
  0.1485363E+05  0.2934050E+09  0.5062500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=60
  0.1515655E+05  0.2921744E+09  0.5187500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=61
  0.1545900E+05  0.2909929E+09  0.5312500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=62
  0.1576097E+05  0.2898570E+09  0.5437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=63
  0.1606247E+05  0.2887636E+09  0.5562500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=64
  0.1636349E+05  0.2877098E+09  0.5687500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=65
  0.1666403E+05  0.2866930E+09  0.5812500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=66
  0.1696408E+05  0.2857109E+09  0.5937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=67
  0.1726364E+05  0.2847611E+09  0.6062500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=68
  0.1756271E+05  0.2838418E+09  0.6187500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=69
  0.1786128E+05  0.2829510E+09  0.6312500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=70
  0.1815935E+05  0.2820870E+09  0.6437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=71
  0.1845691E+05  0.2812482E+09  0.6562500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=72
  0.1875206E+05  0.2804046E+09  0.6687500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=73
  0.1903007E+05  0.2793405E+09  0.6812500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=74
  0.1928696E+05  0.2780102E+09  0.6937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=75
  0.1952888E+05  0.2765151E+09  0.7062500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=76
  0.1973522E+05  0.2745770E+09  0.7187500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=77
  0.1990277E+05  0.2721746E+09  0.7312500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=78
  0.2006499E+05  0.2697813E+09  0.7437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=79
  0.2070904E+05  0.2609013E+09  0.7937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=80
  0.2126538E+05  0.2520342E+09  0.8437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=81
  0.2162799E+05  0.2419915E+09  0.8937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=82
  0.2198235E+05  0.2329256E+09  0.9437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=83
  0.2233306E+05  0.2247352E+09  0.9937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=84
  0.2268088E+05  0.2173019E+09  0.1043750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=85
  0.2298203E+05  0.2101214E+09  0.1093750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=86
  0.2315934E+05  0.2024860E+09  0.1143750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=87
  0.2332084E+05  0.1953578E+09  0.1193750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=88
  0.2348058E+05  0.1887886E+09  0.1243750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=89
  0.2363741E+05  0.1827046E+09  0.1293750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=90
  0.2379013E+05  0.1770428E+09  0.1343750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=91
  0.2394111E+05  0.1717748E+09  0.1393750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=92
  0.2409030E+05  0.1668592E+09  0.1443750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=93
  0.2423766E+05  0.1622605E+09  0.1493750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=94
  0.2438289E+05  0.1579459E+09  0.1543750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=95
  0.2452353E+05  0.1538731E+09  0.1593750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=96
  0.2465341E+05  0.1499828E+09  0.1643750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=97
  0.2474801E+05  0.1461137E+09  0.1693750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=98
  0.2480711E+05  0.1422630E+09  0.1743750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=99
  0.2485971E+05  0.1385907E+09  0.1793750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=100
  0.2491073E+05  0.1351090E+09  0.1843750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=101
  0.2495810E+05  0.1317920E+09  0.1893750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=102
  0.2500376E+05  0.1286367E+09  0.1943750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=103
  0.2504867E+05  0.1256360E+09  0.1993750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=104
  0.2509243E+05  0.1227764E+09  0.2043750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=105
  0.2513533E+05  0.1200494E+09  0.2093750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=106
  0.2517759E+05  0.1174465E+09  0.2143750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=107
  0.2521878E+05  0.1149574E+09  0.2193750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=108
  0.2525923E+05  0.1125760E+09  0.2243750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=109
  0.2529782E+05  0.1102902E+09  0.2293750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=110
  0.2533524E+05  0.1080970E+09  0.2343750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=111
  0.2537180E+05  0.1059918E+09  0.2393750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=112
  0.2540797E+05  0.1039712E+09  0.2443750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=113
  0.2544374E+05  0.1020301E+09  0.2493750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=114
  0.2547900E+05  0.1001632E+09  0.2543750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=115
  0.2551349E+05  0.9836526E+08  0.2593750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=116
  0.2554766E+05  0.9663418E+08  0.2643750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=117
  0.2558151E+05  0.9496617E+08  0.2693750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=118
  0.2561504E+05  0.9335778E+08  0.2743750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=119
  0.2580083E+05  0.8476659E+08  0.3043750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=120
  0.2594143E+05  0.7758185E+08  0.3343750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=121
  0.2600028E+05  0.7135583E+08  0.3643750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=122
  0.2600028E+05  0.6592781E+08  0.3943750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=123
  122            0.2750000E+03  0.2694169E+05                                                           Line 4acd : Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips), Section 1
  0.7438499E+03  0.1190160E+10  0.6250000E-06                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=1
  0.1487684E+04  0.1190147E+10  0.1250000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=2
  0.2231285E+04  0.1190019E+10  0.1875000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=3
  0.2973091E+04  0.1189236E+10  0.2500000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=4
  0.3711901E+04  0.1187808E+10  0.3125000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=5
  0.4447324E+04  0.1185953E+10  0.3750000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=6
  0.5179213E+04  0.1183820E+10  0.4375000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=7
  0.5907507E+04  0.1181501E+10  0.5000000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=8
  0.6632177E+04  0.1179054E+10  0.5625000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=9
  0.7353205E+04  0.1176513E+10  0.6250000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=10
  0.7353205E+04  0.1069557E+10  0.6875000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=11
  0.7353205E+04  0.9804273E+09  0.7500000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=12
  0.7353205E+04  0.9050098E+09  0.8125000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=13
  0.7353205E+04  0.8403663E+09  0.8750000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=14
  0.7353205E+04  0.7843419E+09  0.9375000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=15
  0.7353205E+04  0.7353205E+09  0.1000000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=16
  0.7353205E+04  0.6920663E+09  0.1062500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=17
  0.7353205E+04  0.6536182E+09  0.1125000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=18
  0.7353205E+04  0.6192173E+09  0.1187500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=19
  0.7353205E+04  0.5882564E+09  0.1250000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=20
  0.7353205E+04  0.5602442E+09  0.1312500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=21
  0.7353205E+04  0.5347785E+09  0.1375000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=22
  0.7353205E+04  0.5115273E+09  0.1437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=23
  0.7353205E+04  0.4902137E+09  0.1500000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=24
  0.7353205E+04  0.4706051E+09  0.1562500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=25
  0.7353205E+04  0.4525049E+09  0.1625000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=26
  0.7424391E+04  0.4399639E+09  0.1687500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=27
  0.7586922E+04  0.4335384E+09  0.1750000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=28
  0.7749319E+04  0.4275486E+09  0.1812500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=29
  0.7911124E+04  0.4219266E+09  0.1875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=30
  0.8071988E+04  0.4166187E+09  0.1937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=31
  0.8232722E+04  0.4116361E+09  0.2000000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=32
  0.8393327E+04  0.4069492E+09  0.2062500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=33
  0.8552752E+04  0.4024824E+09  0.2125000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=34
  0.8712033E+04  0.3982643E+09  0.2187500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=35
  0.8871187E+04  0.3942750E+09  0.2250000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=36
  0.9030214E+04  0.3904957E+09  0.2312500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=37
  0.9188366E+04  0.3868786E+09  0.2375000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=38
  0.9346265E+04  0.3834365E+09  0.2437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=39
  0.9661692E+04  0.3770416E+09  0.2562500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=40
  0.9976168E+04  0.3712063E+09  0.2687500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=41
  0.1028927E+05  0.3658407E+09  0.2812500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=42
  0.1060189E+05  0.3609152E+09  0.2937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=43
  0.1091401E+05  0.3563760E+09  0.3062500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=44
  0.1122465E+05  0.3521460E+09  0.3187500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=45
  0.1153480E+05  0.3482205E+09  0.3312500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=46
  0.1184447E+05  0.3445665E+09  0.3437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=47
  0.1215366E+05  0.3411553E+09  0.3562500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=48
  0.1246203E+05  0.3379533E+09  0.3687500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=49
  0.1276950E+05  0.3349376E+09  0.3812500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=50
  0.1307648E+05  0.3321012E+09  0.3937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=51
  0.1338299E+05  0.3294274E+09  0.4062500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=52
  0.1368901E+05  0.3269017E+09  0.4187500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=53
  0.1399454E+05  0.3245111E+09  0.4312500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=54
  0.1429958E+05  0.3222441E+09  0.4437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=55
  0.1460375E+05  0.3200823E+09  0.4562500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=56
  0.1490733E+05  0.3180231E+09  0.4687500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=57
  0.1521042E+05  0.3160607E+09  0.4812500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=58
  0.1551302E+05  0.3141877E+09  0.4937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=59
  0.1581512E+05  0.3123975E+09  0.5062500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=60
  0.1611673E+05  0.3106839E+09  0.5187500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=61
  0.1641783E+05  0.3090415E+09  0.5312500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=62
  0.1671843E+05  0.3074653E+09  0.5437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=63
  0.1701851E+05  0.3059508E+09  0.5562500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=64
  0.1731809E+05  0.3044939E+09  0.5687500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=65
  0.1761715E+05  0.3030907E+09  0.5812500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=66
  0.1791557E+05  0.3017360E+09  0.5937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=67
  0.1821337E+05  0.3004267E+09  0.6062500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=68
  0.1851065E+05  0.2991620E+09  0.6187500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=69
  0.1880740E+05  0.2979391E+09  0.6312500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=70
  0.1910364E+05  0.2967555E+09  0.6437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=71
  0.1939934E+05  0.2956090E+09  0.6562500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=72
  0.1969451E+05  0.2944974E+09  0.6687500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=73
  0.1998802E+05  0.2934022E+09  0.6812500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=74
  0.2026572E+05  0.2921185E+09  0.6937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=75
  0.2052205E+05  0.2905777E+09  0.7062500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=76
  0.2076370E+05  0.2888863E+09  0.7187500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=77
  0.2097475E+05  0.2868342E+09  0.7312500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=78
  0.2114735E+05  0.2843341E+09  0.7437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=79
  0.2179029E+05  0.2745233E+09  0.7937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=80
  0.2240930E+05  0.2655917E+09  0.8437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=81
  0.2280421E+05  0.2551520E+09  0.8937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=82
  0.2315967E+05  0.2454005E+09  0.9437500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=83
  0.2350875E+05  0.2365660E+09  0.9937500E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=84
  0.2385466E+05  0.2285477E+09  0.1043750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=85
  0.2419084E+05  0.2211734E+09  0.1093750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=86
  0.2442535E+05  0.2135550E+09  0.1143750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=87
  0.2458772E+05  0.2059704E+09  0.1193750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=88
  0.2474767E+05  0.1989762E+09  0.1243750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=89
  0.2490520E+05  0.1925039E+09  0.1293750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=90
  0.2505708E+05  0.1864713E+09  0.1343750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=91
  0.2520699E+05  0.1808573E+09  0.1393750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=92
  0.2535487E+05  0.1756181E+09  0.1443750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=93
  0.2550067E+05  0.1707158E+09  0.1493750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=94
  0.2564367E+05  0.1661128E+09  0.1543750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=95
  0.2578249E+05  0.1617725E+09  0.1593750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=96
  0.2591812E+05  0.1576768E+09  0.1643750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=97
  0.2604429E+05  0.1537670E+09  0.1693750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=98
  0.2613657E+05  0.1498872E+09  0.1743750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=99
  0.2619580E+05  0.1460393E+09  0.1793750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=100
  0.2624760E+05  0.1423599E+09  0.1843750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=101
  0.2629383E+05  0.1388453E+09  0.1893750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=102
  0.2633857E+05  0.1355039E+09  0.1943750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=103
  0.2638257E+05  0.1323264E+09  0.1993750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=104
  0.2642546E+05  0.1292989E+09  0.2043750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=105
  0.2646742E+05  0.1264116E+09  0.2093750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=106
  0.2650875E+05  0.1236560E+09  0.2143750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=107
  0.2654911E+05  0.1210216E+09  0.2193750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=108
  0.2658783E+05  0.1184973E+09  0.2243750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=109
  0.2662469E+05  0.1160749E+09  0.2293750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=110
  0.2666108E+05  0.1137539E+09  0.2343750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=111
  0.2669649E+05  0.1115258E+09  0.2393750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=112
  0.2673150E+05  0.1093872E+09  0.2443750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=113
  0.2676614E+05  0.1073329E+09  0.2493750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=114
  0.2680040E+05  0.1053579E+09  0.2543750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=115
  0.2683389E+05  0.1034559E+09  0.2593750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=116
  0.2686695E+05  0.1016244E+09  0.2643750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=117
  0.2689850E+05  0.9985524E+08  0.2693750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=118
  0.2692938E+05  0.9814809E+08  0.2743750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=119
  0.2709342E+05  0.8901329E+08  0.3043750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=120
  0.2722954E+05  0.8143415E+08  0.3343750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=121
  0.2732096E+05  0.7498035E+08  0.3643750E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=122
    0                                                                                                   Line 6 : number of output p-y curves
    2  121    1                                                                                         Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI
  0.0000000E+00  0.7228420E-01  0.1750000E+06  0.1750000E+05 -0.6222970E+02  0.1190160E+13              Line 10(  1) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6000000E+01  0.6990743E-01  0.2795335E+06  0.1711723E+05 -0.6536174E+02  0.1190160E+13              Line 10(  2) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1200000E+02  0.6753910E-01  0.3817116E+06  0.1671580E+05 -0.6844600E+02  0.1190160E+13              Line 10(  3) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1800000E+02  0.6518233E-01  0.4814225E+06  0.1629603E+05 -0.7147839E+02  0.1190160E+13              Line 10(  4) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2400000E+02  0.6284011E-01  0.5785562E+06  0.1585823E+05 -0.7445478E+02  0.1190160E+13              Line 10(  5) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3000000E+02  0.6051540E-01  0.6730047E+06  0.1540275E+05 -0.7737102E+02  0.1190160E+13              Line 10(  6) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3600000E+02  0.5821104E-01  0.7646622E+06  0.1492997E+05 -0.8022297E+02  0.1190159E+13              Line 10(  7) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4200000E+02  0.5592982E-01  0.8534254E+06  0.1444028E+05 -0.8300645E+02  0.1190157E+13              Line 10(  8) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4800000E+02  0.5367440E-01  0.9391932E+06  0.1393411E+05 -0.8571729E+02  0.1190155E+13              Line 10(  9) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5400000E+02  0.5144740E-01  0.1021867E+07  0.1341191E+05 -0.8835130E+02  0.1190153E+13              Line 10( 10) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6000000E+02  0.4925130E-01  0.1101352E+07  0.1287414E+05 -0.9090431E+02  0.1190152E+13              Line 10( 11) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6600000E+02  0.4708852E-01  0.1177556E+07  0.1232131E+05 -0.9337212E+02  0.1190151E+13              Line 10( 12) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7200000E+02  0.4496136E-01  0.1250388E+07  0.1175394E+05 -0.9575056E+02  0.1190150E+13              Line 10( 13) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7800000E+02  0.4287202E-01  0.1319763E+07  0.1117258E+05 -0.9803545E+02  0.1190149E+13              Line 10( 14) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.8400000E+02  0.4082261E-01  0.1385597E+07  0.1057781E+05 -0.1002226E+03  0.1190148E+13              Line 10( 15) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.9000000E+02  0.3881510E-01  0.1447812E+07  0.9970217E+04 -0.1023080E+03  0.1190148E+13              Line 10( 16) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.9600000E+02  0.3685139E-01  0.1506332E+07  0.9350431E+04 -0.1042874E+03  0.1190142E+13              Line 10( 17) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1020000E+03  0.3493324E-01  0.1561085E+07  0.8719099E+04 -0.1061567E+03  0.1190129E+13              Line 10( 18) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1080000E+03  0.3306231E-01  0.1612003E+07  0.8076893E+04 -0.1079118E+03  0.1190118E+13              Line 10( 19) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1140000E+03  0.3124015E-01  0.1659023E+07  0.7424511E+04 -0.1095489E+03  0.1190107E+13              Line 10( 20) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1200000E+03  0.2946816E-01  0.1702085E+07  0.6762673E+04 -0.1110639E+03  0.1190099E+13              Line 10( 21) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1260000E+03  0.2774767E-01  0.1741135E+07  0.6092123E+04 -0.1124528E+03  0.1190091E+13              Line 10( 22) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1320000E+03  0.2607985E-01  0.1776123E+07  0.5413628E+04 -0.1137119E+03  0.1190085E+13              Line 10( 23) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1380000E+03  0.2446575E-01  0.1807001E+07  0.4727980E+04 -0.1148375E+03  0.1190079E+13              Line 10( 24) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1440000E+03  0.2290631E-01  0.1833731E+07  0.3905364E+04 -0.1593679E+03  0.1190074E+13              Line 10( 25) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1500000E+03  0.2140235E-01  0.1854708E+07  0.2957433E+04 -0.1566091E+03  0.1190071E+13              Line 10( 26) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1560000E+03  0.1995449E-01  0.1870032E+07  0.2028011E+04 -0.1531982E+03  0.1190068E+13              Line 10( 27) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1620000E+03  0.1856320E-01  0.1879825E+07  0.1120818E+04 -0.1491995E+03  0.1190067E+13              Line 10( 28) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1680000E+03  0.1722877E-01  0.1884231E+07  0.2391899E+03 -0.1446766E+03  0.1190066E+13              Line 10( 29) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1740000E+03  0.1595135E-01  0.1883414E+07 -0.6139159E+03 -0.1396920E+03  0.1190066E+13              Line 10( 30) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1800000E+03  0.1473090E-01  0.1877551E+07 -0.1435914E+04 -0.1343072E+03  0.1190067E+13              Line 10( 31) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1860000E+03  0.1356724E-01  0.1866838E+07 -0.2224581E+04 -0.1285819E+03  0.1190069E+13              Line 10( 32) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1920000E+03  0.1246006E-01  0.1851481E+07 -0.2978050E+04 -0.1225743E+03  0.1190072E+13              Line 10( 33) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1980000E+03  0.1140888E-01  0.1831695E+07 -0.3694795E+04 -0.1163407E+03  0.1190075E+13              Line 10( 34) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2040000E+03  0.1041312E-01  0.1807706E+07 -0.4373623E+04 -0.1099353E+03  0.1190079E+13              Line 10( 35) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2100000E+03  0.9472037E-02  0.1779744E+07 -0.5013658E+04 -0.1034098E+03  0.1190084E+13              Line 10( 36) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2160000E+03  0.8584791E-02  0.1748045E+07 -0.5614329E+04 -0.9681396E+02  0.1190090E+13              Line 10( 37) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2220000E+03  0.7750424E-02  0.1712846E+07 -0.6175355E+04 -0.9019464E+02  0.1190097E+13              Line 10( 38) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2280000E+03  0.6967870E-02  0.1674386E+07 -0.6696728E+04 -0.8359619E+02  0.1190104E+13              Line 10( 39) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2340000E+03  0.6235966E-02  0.1632902E+07 -0.7178697E+04 -0.7706020E+02  0.1190113E+13              Line 10( 40) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2400000E+03  0.5553455E-02  0.1588630E+07 -0.7621754E+04 -0.7062540E+02  0.1190123E+13              Line 10( 41) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2460000E+03  0.4918999E-02  0.1541803E+07 -0.8026613E+04 -0.6432761E+02  0.1190134E+13              Line 10( 42) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2520000E+03  0.4331180E-02  0.1492647E+07 -0.8394195E+04 -0.5819971E+02  0.1190146E+13              Line 10( 43) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2580000E+03  0.3788511E-02  0.1441383E+07 -0.8725608E+04 -0.5227153E+02  0.1190148E+13              Line 10( 44) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2640000E+03  0.3289442E-02  0.1388226E+07 -0.9022132E+04 -0.4656988E+02  0.1190148E+13              Line 10( 45) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2700000E+03  0.2832364E-02  0.1333381E+07 -0.9285198E+04 -0.4111851E+02  0.1190149E+13              Line 10( 46) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2760000E+03  0.2415619E-02  0.1277044E+07 -0.9516367E+04 -0.3593809E+02  0.1190149E+13              Line 10( 47) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2820000E+03  0.2037503E-02  0.1219403E+07 -0.9717320E+04 -0.3104620E+02  0.1190150E+13              Line 10( 48) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2880000E+03  0.1696271E-02  0.1160634E+07 -0.9889831E+04 -0.2645738E+02  0.1190151E+13              Line 10( 49) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2940000E+03  0.1390146E-02  0.1100903E+07 -0.1003575E+05 -0.2218309E+02  0.1190152E+13              Line 10( 50) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3000000E+03  0.1117322E-02  0.1040364E+07 -0.1015700E+05 -0.1823176E+02  0.1190153E+13              Line 10( 51) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3060000E+03  0.8759666E-03  0.9791604E+06 -0.1025552E+05 -0.1460883E+02  0.1190154E+13              Line 10( 52) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3120000E+03  0.6642293E-03  0.9174226E+06 -0.1033330E+05 -0.1131673E+02  0.1190155E+13              Line 10( 53) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3180000E+03  0.4802424E-03  0.8552697E+06 -0.1039231E+05 -0.8354959E+01  0.1190157E+13              Line 10( 54) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3240000E+03  0.3221257E-03  0.7928089E+06 -0.1043454E+05 -0.5720109E+01  0.1190158E+13              Line 10( 55) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3300000E+03  0.1879900E-03  0.7301356E+06 -0.1046191E+05 -0.3405887E+01  0.1190160E+13              Line 10( 56) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3360000E+03  0.7593948E-04  0.6673337E+06 -0.1047634E+05 -0.1403163E+01  0.1190160E+13              Line 10( 57) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3420000E+03 -0.1592552E-04  0.6044756E+06 -0.1047965E+05  0.2999951E+00  0.1190160E+13              Line 10( 58) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3480000E+03 -0.8950632E-04  0.5416233E+06 -0.1047360E+05  0.1718287E+01  0.1190160E+13              Line 10( 59) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3540000E+03 -0.1467041E-03  0.4788284E+06 -0.1045983E+05  0.2869147E+01  0.1190160E+13              Line 10( 60) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3600000E+03 -0.1894182E-03  0.4161328E+06 -0.1017961E+05  0.9053940E+02  0.1190160E+13              Line 10( 61) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3660000E+03 -0.2195451E-03  0.3566932E+06 -0.9587822E+04  0.1067224E+03  0.1190160E+13              Line 10( 62) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3720000E+03 -0.2388828E-03  0.3010926E+06 -0.8913424E+04  0.1180770E+03  0.1190160E+13              Line 10( 63) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3780000E+03 -0.2491130E-03  0.2497402E+06 -0.8183632E+04  0.1251871E+03  0.1190160E+13              Line 10( 64) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3840000E+03 -0.2517891E-03  0.2028925E+06 -0.7422201E+04  0.1286230E+03  0.1190160E+13              Line 10( 65) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3900000E+03 -0.2483280E-03  0.1606736E+06 -0.6649534E+04  0.1289326E+03  0.1190160E+13              Line 10( 66) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3960000E+03 -0.2400069E-03  0.1230949E+06 -0.5882831E+04  0.1266352E+03  0.1190160E+13              Line 10( 67) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4020000E+03 -0.2279624E-03  0.9007402E+05 -0.5136279E+04  0.1222156E+03  0.1190160E+13              Line 10( 68) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4080000E+03 -0.2131934E-03  0.6145217E+05 -0.4421269E+04  0.1161210E+03  0.1190160E+13              Line 10( 69) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4140000E+03 -0.1965655E-03  0.3701016E+05 -0.3746633E+04  0.1087576E+03  0.1190160E+13              Line 10( 70) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4200000E+03 -0.1788182E-03  0.1648311E+05 -0.3118891E+04  0.1004898E+03  0.1190160E+13              Line 10( 71) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4260000E+03 -0.1605723E-03 -0.4264374E+03 -0.2542503E+04  0.9163952E+02  0.1190160E+13              Line 10( 72) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4320000E+03 -0.1423392E-03 -0.1403696E+05 -0.2020125E+04  0.8248672E+02  0.1190160E+13              Line 10( 73) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4380000E+03 -0.1245308E-03 -0.2467784E+05 -0.1552853E+04  0.7327054E+02  0.1190160E+13              Line 10( 74) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4440000E+03 -0.1074688E-03 -0.3268078E+05 -0.1140468E+04  0.6419118E+02  0.1190160E+13              Line 10( 75) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4500000E+03 -0.9139538E-04 -0.3837257E+05 -0.7816575E+03  0.5541220E+02  0.1190160E+13              Line 10( 76) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4560000E+03 -0.7648263E-04 -0.4206920E+05 -0.4742314E+03  0.4706318E+02  0.1190160E+13              Line 10( 77) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4620000E+03 -0.6284239E-04 -0.4407120E+05 -0.2153139E+03  0.3924265E+02  0.1190160E+13              Line 10( 78) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4680000E+03 -0.5053521E-04 -0.4466010E+05 -0.1522370E+01  0.3202121E+02  0.1190160E+13              Line 10( 79) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4740000E+03 -0.3957892E-04 -0.4409586E+05  0.1708753E+03  0.2544469E+02  0.1190160E+13              Line 10( 80) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4800000E+03 -0.2995644E-04 -0.4261525E+05  0.3058215E+03  0.1953735E+02  0.1190160E+13              Line 10( 81) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4860000E+03 -0.2162298E-04 -0.4043094E+05  0.4073484E+03  0.1430496E+02  0.1190160E+13              Line 10( 82) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4920000E+03 -0.1451249E-04 -0.3773132E+05  0.4794768E+03  0.9737838E+01  0.1190160E+13              Line 10( 83) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4980000E+03 -0.8543289E-05 -0.3468082E+05  0.5261313E+03  0.5813671E+01  0.1190160E+13              Line 10( 84) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5040000E+03 -0.3623118E-05 -0.3142074E+05  0.5510728E+03  0.2500162E+01  0.1190160E+13              Line 10( 85) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5100000E+03  0.3466372E-06 -0.2807039E+05  0.5578457E+03 -0.2425367E+00  0.1190160E+13              Line 10( 86) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5160000E+03  0.3467318E-05 -0.2472854E+05  0.5497959E+03 -0.2440719E+01  0.1190160E+13              Line 10( 87) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5220000E+03  0.5840010E-05 -0.2147435E+05  0.5300679E+03 -0.4135287E+01  0.1190160E+13              Line 10( 88) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5280000E+03  0.7563144E-05 -0.1836885E+05  0.5015009E+03 -0.5387046E+01  0.1190160E+13              Line 10( 89) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5340000E+03  0.8730657E-05 -0.1545713E+05  0.4665742E+03 -0.6255177E+01  0.1190160E+13              Line 10( 90) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5400000E+03  0.9430621E-05 -0.1277047E+05  0.4274201E+03 -0.6796195E+01  0.1190160E+13              Line 10( 91) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5460000E+03  0.9744304E-05 -0.1032837E+05  0.3858421E+03 -0.7063137E+01  0.1190160E+13              Line 10( 92) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5520000E+03  0.9745574E-05 -0.8140456E+04  0.3433377E+03 -0.7105002E+01  0.1190160E+13              Line 10( 93) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5580000E+03  0.9500611E-05 -0.6208252E+04  0.3011236E+03 -0.6966378E+01  0.1190160E+13              Line 10( 94) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5640000E+03  0.9067861E-05 -0.4526787E+04  0.2601627E+03 -0.6687255E+01  0.1190160E+13              Line 10( 95) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5700000E+03  0.8498184E-05 -0.3086025E+04  0.2211920E+03 -0.6302978E+01  0.1190160E+13              Line 10( 96) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5760000E+03  0.7835161E-05 -0.1872144E+04  0.1847501E+03 -0.5844311E+01  0.1190160E+13              Line 10( 97) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5820000E+03  0.7115509E-05 -0.8686433E+03  0.1512044E+03 -0.5337604E+01  0.1190160E+13              Line 10( 98) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5880000E+03  0.6369583E-05 -0.5728893E+02  0.1207765E+03 -0.4805025E+01  0.1190160E+13              Line 10( 99) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5940000E+03  0.5621924E-05  0.5810850E+03  0.9356686E+02 -0.4264847E+01  0.1190160E+13              Line 10(100) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6000000E+03  0.4891841E-05  0.1065920E+04  0.6957702E+02 -0.3731764E+01  0.1190160E+13              Line 10(101) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6060000E+03  0.4194000E-05  0.1416402E+04  0.4873001E+02 -0.3217240E+01  0.1190160E+13              Line 10(102) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6120000E+03  0.3539003E-05  0.1651052E+04  0.3088874E+02 -0.2729850E+01  0.1190160E+13              Line 10(103) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6180000E+03  0.2933947E-05  0.1787413E+04  0.1587228E+02 -0.2275637E+01  0.1190160E+13              Line 10(104) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6240000E+03  0.2382957E-05  0.1841837E+04  0.3470032E+01 -0.1858445E+01  0.1190160E+13              Line 10(105) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6300000E+03  0.1887678E-05  0.1829342E+04 -0.6546047E+01 -0.1480248E+01  0.1190160E+13              Line 10(106) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6360000E+03  0.1447734E-05  0.1763542E+04 -0.1441115E+02 -0.1141454E+01  0.1190160E+13              Line 10(107) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6420000E+03  0.1061133E-05  0.1656635E+04 -0.2035908E+02 -0.8411882E+00  0.1190160E+13              Line 10(108) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6480000E+03  0.7246420E-06  0.1519432E+04 -0.2461530E+02 -0.5775518E+00  0.1190160E+13              Line 10(109) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6540000E+03  0.4341110E-06  0.1361424E+04 -0.2739153E+02 -0.3478586E+00  0.1190160E+13              Line 10(110) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6600000E+03  0.1847603E-06  0.1190882E+04 -0.2888164E+02 -0.1488456E+00  0.1190160E+13              Line 10(111) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6660000E+03 -0.2856847E-07  0.1014971E+04 -0.2925877E+02  0.2313823E-01  0.1190160E+13              Line 10(112) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6720000E+03 -0.2111964E-06  0.8398854E+03 -0.2867346E+02  0.1719636E+00  0.1190160E+13              Line 10(113) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6780000E+03 -0.3684194E-06  0.6709832E+03 -0.2725286E+02  0.3015714E+00  0.1190160E+13              Line 10(114) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6840000E+03 -0.5053465E-06  0.5129320E+03 -0.2510062E+02  0.4158394E+00  0.1190160E+13              Line 10(115) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6900000E+03 -0.6267584E-06  0.3698467E+03 -0.2229772E+02  0.5184614E+00  0.1190160E+13              Line 10(116) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6960000E+03 -0.7369832E-06  0.2454230E+03 -0.1890383E+02  0.6128369E+00  0.1190160E+13              Line 10(117) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7020000E+03 -0.8397844E-06  0.1430594E+03 -0.1495941E+02  0.7019683E+00  0.1190160E+13              Line 10(118) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7080000E+03 -0.9382583E-06  0.6596545E+02 -0.1048842E+02  0.7883623E+00  0.1190160E+13              Line 10(119) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7140000E+03 -0.1034737E-05  0.1725199E+02 -0.5501531E+01  0.8739339E+00  0.1190160E+13              Line 10(120) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7200000E+03 -0.1130694E-05  0.0000000E+00  0.0000000E+00  0.9599097E+00  0.1190160E+13              Line 10(121) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
    0                                                                                                   Line 11: Num. points on Ytop vs. Length curve for LRFD load case 1
  0.0000000E+00  0.2462812E+00  0.8400000E+06  0.4200000E+05 -0.9363602E+02  0.1196409E+13              Line 10(  1) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6000000E+01  0.2385407E+00  0.1091766E+07  0.4142390E+05 -0.9839790E+02  0.1196409E+13              Line 10(  2) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1200000E+02  0.2308331E+00  0.1339983E+07  0.4081941E+05 -0.1030967E+03  0.1196364E+13              Line 10(  3) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1800000E+02  0.2231658E+00  0.1584482E+07  0.4018694E+05 -0.1077266E+03  0.1196206E+13              Line 10(  4) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2400000E+02  0.2155461E+00  0.1825093E+07  0.3952692E+05 -0.1122817E+03  0.1195872E+13              Line 10(  5) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3000000E+02  0.2079815E+00  0.2061652E+07  0.3883981E+05 -0.1167562E+03  0.1195620E+13              Line 10(  6) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3600000E+02  0.2004788E+00  0.2293996E+07  0.3812611E+05 -0.1211439E+03  0.1195307E+13              Line 10(  7) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4200000E+02  0.1930453E+00  0.2521966E+07  0.3738636E+05 -0.1254389E+03  0.1194700E+13              Line 10(  8) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4800000E+02  0.1856878E+00  0.2745405E+07  0.3662114E+05 -0.1296349E+03  0.1194203E+13              Line 10(  9) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5400000E+02  0.1784130E+00  0.2964163E+07  0.3583105E+05 -0.1337258E+03  0.1193789E+13              Line 10( 10) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6000000E+02  0.1712277E+00  0.3178089E+07  0.3501676E+05 -0.1377054E+03  0.1193093E+13              Line 10( 11) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6600000E+02  0.1641382E+00  0.3387040E+07  0.3417894E+05 -0.1415673E+03  0.1192466E+13              Line 10( 12) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7200000E+02  0.1571510E+00  0.3590876E+07  0.3331832E+05 -0.1453053E+03  0.1191925E+13              Line 10( 13) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7800000E+02  0.1502722E+00  0.3789460E+07  0.3243567E+05 -0.1489128E+03  0.1191352E+13              Line 10( 14) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.8400000E+02  0.1435079E+00  0.3982662E+07  0.3153178E+05 -0.1523835E+03  0.1190660E+13              Line 10( 15) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.9000000E+02  0.1368641E+00  0.4170356E+07  0.3060750E+05 -0.1557110E+03  0.1190049E+13              Line 10( 16) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.9600000E+02  0.1303464E+00  0.4352420E+07  0.2966370E+05 -0.1588888E+03  0.1189508E+13              Line 10( 17) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1020000E+03  0.1239604E+00  0.4528739E+07  0.2870130E+05 -0.1619106E+03  0.1188934E+13              Line 10( 18) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1080000E+03  0.1177116E+00  0.4699204E+07  0.2772126E+05 -0.1647697E+03  0.1188290E+13              Line 10( 19) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1140000E+03  0.1116051E+00  0.4863711E+07  0.2672457E+05 -0.1674600E+03  0.1187711E+13              Line 10( 20) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1200000E+03  0.1056461E+00  0.5022162E+07  0.2571226E+05 -0.1699752E+03  0.1187190E+13              Line 10( 21) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1260000E+03  0.9983933E-01  0.5174464E+07  0.2468541E+05 -0.1723089E+03  0.1186720E+13              Line 10( 22) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1320000E+03  0.9418954E-01  0.5320535E+07  0.2364512E+05 -0.1744553E+03  0.1186149E+13              Line 10( 23) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1380000E+03  0.8870124E-01  0.5460294E+07  0.2259253E+05 -0.1764084E+03  0.1185613E+13              Line 10( 24) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1440000E+03  0.8337872E-01  0.5593672E+07  0.2044428E+05 -0.5396730E+03  0.1185127E+13              Line 10( 25) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1500000E+03  0.7822613E-01  0.5707590E+07  0.1719342E+05 -0.5439478E+03  0.1184731E+13              Line 10( 26) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1560000E+03  0.7324697E-01  0.5801893E+07  0.1393422E+05 -0.5424511E+03  0.1184414E+13              Line 10( 27) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1620000E+03  0.6844416E-01  0.5876634E+07  0.1070137E+05 -0.5351657E+03  0.1184171E+13              Line 10( 28) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1680000E+03  0.6382000E-01  0.5932077E+07  0.7529911E+04 -0.5219889E+03  0.1183982E+13              Line 10( 29) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1740000E+03  0.5937621E-01  0.5968694E+07  0.4444624E+04 -0.5064399E+03  0.1183830E+13              Line 10( 30) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1800000E+03  0.5511393E-01  0.5987045E+07  0.1446008E+04 -0.4930987E+03  0.1183755E+13              Line 10( 31) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1860000E+03  0.5103373E-01  0.5987610E+07 -0.1458898E+04 -0.4752033E+03  0.1183753E+13              Line 10( 32) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1920000E+03  0.4713561E-01  0.5971034E+07 -0.4243458E+04 -0.4529835E+03  0.1183821E+13              Line 10( 33) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1980000E+03  0.4341908E-01  0.5938116E+07 -0.6882725E+04 -0.4267723E+03  0.1183957E+13              Line 10( 34) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2040000E+03  0.3988311E-01  0.5889801E+07 -0.9354068E+04 -0.3970085E+03  0.1184129E+13              Line 10( 35) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2100000E+03  0.3652620E-01  0.5827160E+07 -0.1163781E+05 -0.3642383E+03  0.1184331E+13              Line 10( 36) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2160000E+03  0.3334641E-01  0.5751373E+07 -0.1371786E+05 -0.3291112E+03  0.1184583E+13              Line 10( 37) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2220000E+03  0.3034141E-01  0.5663705E+07 -0.1561366E+05 -0.3028226E+03  0.1184882E+13              Line 10( 38) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2280000E+03  0.2750849E-01  0.5565104E+07 -0.1741247E+05 -0.2967806E+03  0.1185230E+13              Line 10( 39) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2340000E+03  0.2484461E-01  0.5455786E+07 -0.1917079E+05 -0.2893279E+03  0.1185630E+13              Line 10( 40) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2400000E+03  0.2234638E-01  0.5336022E+07 -0.2088036E+05 -0.2805266E+03  0.1186088E+13              Line 10( 41) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2460000E+03  0.2001011E-01  0.5206128E+07 -0.2250698E+05 -0.2616798E+03  0.1186609E+13              Line 10( 42) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2520000E+03  0.1783179E-01  0.5066785E+07 -0.2401085E+05 -0.2396125E+03  0.1187050E+13              Line 10( 43) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2580000E+03  0.1580713E-01  0.4918786E+07 -0.2538398E+05 -0.2180969E+03  0.1187526E+13              Line 10( 44) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2640000E+03  0.1393158E-01  0.4762908E+07 -0.2662998E+05 -0.1972347E+03  0.1188061E+13              Line 10( 45) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2700000E+03  0.1220036E-01  0.4599903E+07 -0.2775303E+05 -0.1771172E+03  0.1188659E+13              Line 10( 46) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2760000E+03  0.1060844E-01  0.4430495E+07 -0.2875786E+05 -0.1578259E+03  0.1189290E+13              Line 10( 47) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2820000E+03  0.9150646E-02  0.4255380E+07 -0.2964963E+05 -0.1394319E+03  0.1189791E+13              Line 10( 48) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2880000E+03  0.7821603E-02  0.4075222E+07 -0.3043392E+05 -0.1219965E+03  0.1190352E+13              Line 10( 49) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2940000E+03  0.6615809E-02  0.3890649E+07 -0.3111662E+05 -0.1055710E+03  0.1190981E+13              Line 10( 50) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3000000E+03  0.5527618E-02  0.3702253E+07 -0.3170392E+05 -0.9019624E+02  0.1191655E+13              Line 10( 51) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3060000E+03  0.4551272E-02  0.3510589E+07 -0.3220222E+05 -0.7590329E+02  0.1192131E+13              Line 10( 52) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3120000E+03  0.3680939E-02  0.3316172E+07 -0.3261807E+05 -0.6271355E+02  0.1192670E+13              Line 10( 53) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3180000E+03  0.2910702E-02  0.3119479E+07 -0.3295813E+05 -0.5063859E+02  0.1193285E+13              Line 10( 54) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3240000E+03  0.2234577E-02  0.2920946E+07 -0.3322908E+05 -0.3968023E+02  0.1193866E+13              Line 10( 55) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3300000E+03  0.1646530E-02  0.2720967E+07 -0.3343762E+05 -0.2983081E+02  0.1194253E+13              Line 10( 56) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3360000E+03  0.1140505E-02  0.2519900E+07 -0.3359033E+05 -0.2107354E+02  0.1194705E+13              Line 10( 57) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3420000E+03  0.7104116E-03  0.2318059E+07 -0.3369370E+05 -0.1338229E+02  0.1195237E+13              Line 10( 58) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3480000E+03  0.3501374E-03  0.2115723E+07 -0.3375401E+05 -0.6721721E+01  0.1195571E+13              Line 10( 59) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3540000E+03  0.5357006E-04  0.1913134E+07 -0.3377732E+05 -0.1047690E+01  0.1195771E+13              Line 10( 60) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3600000E+03 -0.1854003E-03  0.1710496E+07 -0.3351461E+05  0.8861889E+02  0.1196020E+13              Line 10( 61) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3660000E+03 -0.3728850E-03  0.1511039E+07 -0.3270496E+05  0.1812620E+03  0.1196329E+13              Line 10( 62) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3720000E+03 -0.5148995E-03  0.1318098E+07 -0.3139765E+05  0.2545088E+03  0.1196366E+13              Line 10( 63) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3780000E+03 -0.6172508E-03  0.1134313E+07 -0.2970356E+05  0.3101880E+03  0.1196378E+13              Line 10( 64) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3840000E+03 -0.6854698E-03  0.9616875E+06 -0.2772251E+05  0.3501629E+03  0.1196394E+13              Line 10( 65) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3900000E+03 -0.7247512E-03  0.8016627E+06 -0.2554314E+05  0.3762929E+03  0.1196414E+13              Line 10( 66) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3960000E+03 -0.7399106E-03  0.6551800E+06 -0.2324306E+05  0.3904000E+03  0.1196423E+13              Line 10( 67) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4020000E+03 -0.7353559E-03  0.5227480E+06 -0.2088914E+05  0.3942403E+03  0.1196423E+13              Line 10( 68) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4080000E+03 -0.7150718E-03  0.4045057E+06 -0.1853798E+05  0.3894813E+03  0.1196423E+13              Line 10( 69) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4140000E+03 -0.6826163E-03  0.3002824E+06 -0.1623648E+05  0.3776842E+03  0.1196423E+13              Line 10( 70) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4200000E+03 -0.6411254E-03  0.2096540E+06 -0.1402255E+05  0.3602909E+03  0.1196423E+13              Line 10( 71) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4260000E+03 -0.5933261E-03  0.1319950E+06 -0.1192584E+05  0.3386147E+03  0.1196423E+13              Line 10( 72) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4320000E+03 -0.5415551E-03  0.6652532E+05 -0.9968487E+04  0.3138355E+03  0.1196423E+13              Line 10( 73) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4380000E+03 -0.4877823E-03  0.1235336E+05 -0.8165987E+04  0.2869979E+03  0.1196423E+13              Line 10( 74) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4440000E+03 -0.4336379E-03 -0.3148675E+05 -0.6527957E+04  0.2590121E+03  0.1196423E+13              Line 10( 75) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4500000E+03 -0.3804408E-03 -0.6600225E+05 -0.5058947E+04  0.2306579E+03  0.1196423E+13              Line 10( 76) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4560000E+03 -0.3292298E-03 -0.9221369E+05 -0.3759204E+04  0.2025898E+03  0.1196423E+13              Line 10( 77) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4620000E+03 -0.2807934E-03 -0.1111314E+06 -0.2625400E+04  0.1753447E+03  0.1196423E+13              Line 10( 78) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4680000E+03 -0.2357010E-03 -0.1237360E+06 -0.1651317E+04  0.1493499E+03  0.1196423E+13              Line 10( 79) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4740000E+03 -0.1943317E-03 -0.1309634E+06 -0.8284681E+03  0.1249329E+03  0.1196423E+13              Line 10( 80) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4800000E+03 -0.1569031E-03 -0.1336924E+06 -0.1466765E+03  0.1023309E+03  0.1196423E+13              Line 10( 81) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4860000E+03 -0.1234972E-03 -0.1327368E+06  0.4054198E+03  0.8170115E+02  0.1196423E+13              Line 10( 82) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4920000E+03 -0.9408535E-04 -0.1288392E+06  0.8399162E+03  0.6313101E+02  0.1196423E+13              Line 10( 83) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4980000E+03 -0.6855022E-04 -0.1226681E+06  0.1169254E+04  0.4664813E+02  0.1196423E+13              Line 10( 84) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5040000E+03 -0.4670614E-04 -0.1148170E+06  0.1405888E+04  0.3222995E+02  0.1196423E+13              Line 10( 85) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5100000E+03 -0.2831687E-04 -0.1058050E+06  0.1562016E+04  0.1981288E+02  0.1196423E+13              Line 10( 86) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5160000E+03 -0.1311123E-04 -0.9607911E+05  0.1649143E+04  0.9229273E+01  0.1196423E+13              Line 10( 87) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5220000E+03 -0.7965875E-06 -0.8602043E+05  0.1678523E+04  0.5640604E+00  0.1196423E+13              Line 10( 88) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5280000E+03  0.8929729E-05 -0.7594097E+05  0.1661134E+04 -0.6360431E+01  0.1196423E+13              Line 10( 89) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5340000E+03  0.1637101E-04 -0.6609005E+05  0.1606865E+04 -0.1172919E+02  0.1196423E+13              Line 10( 90) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5400000E+03  0.2182365E-04 -0.5666101E+05  0.1524495E+04 -0.1572726E+02  0.1196423E+13              Line 10( 91) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5460000E+03  0.2557139E-04 -0.4779783E+05  0.1421708E+04 -0.1853536E+02  0.1196423E+13              Line 10( 92) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5520000E+03  0.2788090E-04 -0.3960165E+05  0.1305122E+04 -0.2032655E+02  0.1196423E+13              Line 10( 93) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5580000E+03  0.2899881E-04 -0.3213701E+05  0.1180352E+04 -0.2126355E+02  0.1196423E+13              Line 10( 94) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5640000E+03  0.2914973E-04 -0.2543767E+05  0.1052070E+04 -0.2149699E+02  0.1196423E+13              Line 10( 95) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5700000E+03  0.2853524E-04 -0.1951208E+05  0.9240865E+03 -0.2116417E+02  0.1196423E+13              Line 10( 96) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5760000E+03  0.2733364E-04 -0.1434829E+05  0.7994289E+03 -0.2038839E+02  0.1196423E+13              Line 10( 97) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5820000E+03  0.2570030E-04 -0.9918402E+04  0.6804275E+03 -0.1927873E+02  0.1196423E+13              Line 10( 98) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5880000E+03  0.2376852E-04 -0.6182492E+04  0.5688005E+03 -0.1793027E+02  0.1196423E+13              Line 10( 99) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5940000E+03  0.2165071E-04 -0.3092036E+04  0.4657364E+03 -0.1642444E+02  0.1196423E+13              Line 10(100) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6000000E+03  0.1943986E-04 -0.5928436E+03  0.3719737E+03 -0.1482979E+02  0.1196423E+13              Line 10(101) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6060000E+03  0.1721117E-04  0.1372480E+04  0.2878760E+03 -0.1320278E+02  0.1196423E+13              Line 10(102) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6120000E+03  0.1502378E-04  0.2862496E+04  0.2135013E+03 -0.1158877E+02  0.1196423E+13              Line 10(103) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6180000E+03  0.1292253E-04  0.3935300E+04  0.1486660E+03 -0.1002301E+02  0.1196423E+13              Line 10(104) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6240000E+03  0.1093968E-04  0.4647253E+04  0.9300171E+02 -0.8531751E+01  0.1196423E+13              Line 10(105) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6300000E+03  0.9096668E-05  0.5052038E+04  0.4600663E+02 -0.7133274E+01  0.1196423E+13              Line 10(106) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6360000E+03  0.7405670E-05  0.5199996E+04  0.7089982E+01 -0.5838943E+01  0.1196423E+13              Line 10(107) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6420000E+03  0.5871139E-05  0.5137722E+04 -0.2438947E+02 -0.4654208E+01  0.1196423E+13              Line 10(108) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6480000E+03  0.4491201E-05  0.4907869E+04 -0.4909078E+02 -0.3579562E+01  0.1196423E+13              Line 10(109) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6540000E+03  0.3258938E-05  0.4549123E+04 -0.6766375E+02 -0.2611428E+01  0.1196423E+13              Line 10(110) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6600000E+03  0.2163557E-05  0.4096340E+04 -0.8072701E+02 -0.1742993E+01  0.1196423E+13              Line 10(111) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6660000E+03  0.1191434E-05  0.3580786E+04 -0.8885090E+02 -0.9649685E+00  0.1196423E+13              Line 10(112) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6720000E+03  0.3270555E-06  0.3030474E+04 -0.9254470E+02 -0.2663002E+00  0.1196423E+13              Line 10(113) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6780000E+03 -0.4461370E-06  0.2470557E+04 -0.9224804E+02  0.3651875E+00  0.1196423E+13              Line 10(114) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6840000E+03 -0.1144991E-05  0.1923773E+04 -0.8832591E+02  0.9421901E+00  0.1196423E+13              Line 10(115) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6900000E+03 -0.1785960E-05  0.1410897E+04 -0.8106724E+02  0.1477365E+01  0.1196423E+13              Line 10(116) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6960000E+03 -0.2384475E-05  0.9511985E+03 -0.7068673E+02  0.1982805E+01  0.1196423E+13              Line 10(117) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7020000E+03 -0.2954368E-05  0.5628755E+03 -0.5732973E+02  0.2469530E+01  0.1196423E+13              Line 10(118) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7080000E+03 -0.3507325E-05  0.2634524E+03 -0.4108015E+02  0.2946995E+01  0.1196423E+13              Line 10(119) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7140000E+03 -0.4052355E-05  0.7011959E+02 -0.2197136E+02  0.3422600E+01  0.1196423E+13              Line 10(120) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7200000E+03 -0.4595275E-05  0.0000000E+00  0.0000000E+00  0.3901188E+01  0.1196423E+13              Line 10(121) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
    0                                                                                                   Line 11: Num. points on Ytop vs. Length curve for LRFD load case 2
  0.1750000E+05  0.7228420E-01  0.1884231E+07  0.1750000E+05 -0.3965707E-03                             Line 13: TopV(lbs), TopY(in), Max Moment(in-lbs), Max Shear(lbs), Rotation(rad)
  0.4200000E+05  0.2462812E+00  0.5987610E+07  0.4200000E+05 -0.1292187E-02                             Line 13: TopV(lbs), TopY(in), Max Moment(in-lbs), Max Shear(lbs), Rotation(rad)
    0    0    0                                                                                         Line 16: Number pushover steps computed, pushover BC type
    0  0.0000000E+00  0.0000000E+00                                                                     Line 18: Number of buckling points computed, Vtop, Mtop
