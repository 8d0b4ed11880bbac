    3    1    1
    1                                                                                                   Line 2 : Total number of sections
    2                                                                                                   Line 3c : Number of axial thrusts for LRFD analyses
  120            0.1500000E+03  0.3725588E+04                                                           Line 4acd : Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips), Section 1
  0.4182060E+02  0.3345648E+08  0.1250000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=1
  0.9252357E+02  0.3700943E+08  0.2500000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=2
  0.1432237E+03  0.3819300E+08  0.3750000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=3
  0.1939197E+03  0.3878393E+08  0.5000000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=4
  0.2446099E+03  0.3913758E+08  0.6250000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=5
  0.2952929E+03  0.3937239E+08  0.7500000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=6
  0.3459674E+03  0.3953913E+08  0.8750000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=7
  0.3966318E+03  0.3966318E+08  0.1000000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=8
  0.4472847E+03  0.3975864E+08  0.1125000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=9
  0.4979246E+03  0.3983397E+08  0.1250000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=10
  0.5485501E+03  0.3989455E+08  0.1375000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=11
  0.5991598E+03  0.3994399E+08  0.1500000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=12
  0.6497521E+03  0.3998475E+08  0.1625000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=13
  0.7003257E+03  0.4001861E+08  0.1750000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=14
  0.7508790E+03  0.4004688E+08  0.1875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=15
  0.8014107E+03  0.4007053E+08  0.2000000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=16
  0.8519192E+03  0.4009031E+08  0.2125000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=17
  0.9024031E+03  0.4010680E+08  0.2250000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=18
  0.9528609E+03  0.4012046E+08  0.2375000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=19
  0.1003291E+04  0.4013165E+08  0.2500000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=20
  0.1053693E+04  0.4014067E+08  0.2625000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=21
  0.1104063E+04  0.4014776E+08  0.2750000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=22
  0.1154402E+04  0.4015313E+08  0.2875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=23
  0.1204708E+04  0.4015694E+08  0.3000000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=24
  0.1254979E+04  0.4015932E+08  0.3125000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=25
  0.1305213E+04  0.4016039E+08  0.3250000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=26
  0.1355396E+04  0.4015987E+08  0.3375000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=27
  0.1405506E+04  0.4015730E+08  0.3500000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=28
  0.1455524E+04  0.4015238E+08  0.3625000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=29
  0.1505434E+04  0.4014490E+08  0.3750000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=30
  0.1555223E+04  0.4013479E+08  0.3875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=31
  0.1596180E+04  0.3990451E+08  0.4000000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=32
  0.1626562E+04  0.3943181E+08  0.4125000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=33
  0.1662887E+04  0.3912675E+08  0.4250000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=34
  0.1688882E+04  0.3860302E+08  0.4375000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=35
  0.1721364E+04  0.3825254E+08  0.4500000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=36
  0.1744437E+04  0.3771756E+08  0.4625000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=37
  0.1773719E+04  0.3734144E+08  0.4750000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=38
  0.1801635E+04  0.3695661E+08  0.4875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=39
  0.1853679E+04  0.3616936E+08  0.5125000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=40
  0.1901168E+04  0.3537056E+08  0.5375000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=41
  0.1944667E+04  0.3457186E+08  0.5625000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=42
  0.1986055E+04  0.3380520E+08  0.5875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=43
  0.2007218E+04  0.3277090E+08  0.6125000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=44
  0.2045970E+04  0.3209365E+08  0.6375000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=45
  0.2082759E+04  0.3143787E+08  0.6625000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=46
  0.2117811E+04  0.3080452E+08  0.6875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=47
  0.2151248E+04  0.3019296E+08  0.7125000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=48
  0.2183190E+04  0.2960258E+08  0.7375000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=49
  0.2213752E+04  0.2903282E+08  0.7625000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=50
  0.2243047E+04  0.2848313E+08  0.7875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=51
  0.2271183E+04  0.2795302E+08  0.8125000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=52
  0.2298265E+04  0.2744197E+08  0.8375000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=53
  0.2324397E+04  0.2694953E+08  0.8625000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=54
  0.2349677E+04  0.2647524E+08  0.8875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=55
  0.2374096E+04  0.2601749E+08  0.9125000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=56
  0.2397598E+04  0.2557438E+08  0.9375000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=57
  0.2420504E+04  0.2514809E+08  0.9625000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=58
  0.2442893E+04  0.2473816E+08  0.9875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=59
  0.2464359E+04  0.2433935E+08  0.1012500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=60
  0.2485420E+04  0.2395585E+08  0.1037500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=61
  0.2505914E+04  0.2358507E+08  0.1062500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=62
  0.2525779E+04  0.2322555E+08  0.1087500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=63
  0.2545351E+04  0.2287956E+08  0.1112500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=64
  0.2564177E+04  0.2254222E+08  0.1137500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=65
  0.2582870E+04  0.2221824E+08  0.1162500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=66
  0.2600807E+04  0.2190154E+08  0.1187500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=67
  0.2618663E+04  0.2159722E+08  0.1212500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=68
  0.2635853E+04  0.2129983E+08  0.1237500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=69
  0.2652913E+04  0.2101317E+08  0.1262500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=70
  0.2669492E+04  0.2073392E+08  0.1287500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=71
  0.2685796E+04  0.2046321E+08  0.1312500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=72
  0.2701894E+04  0.2020107E+08  0.1337500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=73
  0.2717480E+04  0.1994481E+08  0.1362500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=74
  0.2733020E+04  0.1969744E+08  0.1387500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=75
  0.2748125E+04  0.1945575E+08  0.1412500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=76
  0.2762988E+04  0.1922078E+08  0.1437500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=77
  0.2777804E+04  0.1899353E+08  0.1462500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=78
  0.2792106E+04  0.1877046E+08  0.1487500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=79
  0.2847625E+04  0.1793779E+08  0.1587500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=80
  0.2900136E+04  0.1718599E+08  0.1687500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=81
  0.2949983E+04  0.1650340E+08  0.1787500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=82
  0.2997492E+04  0.1588075E+08  0.1887500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=83
  0.3042968E+04  0.1531053E+08  0.1987500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=84
  0.3086696E+04  0.1478657E+08  0.2087500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=85
  0.3128938E+04  0.1430372E+08  0.2187500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=86
  0.3169334E+04  0.1385501E+08  0.2287500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=87
  0.3208600E+04  0.1343916E+08  0.2387500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=88
  0.3246648E+04  0.1305185E+08  0.2487500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=89
  0.3283412E+04  0.1268951E+08  0.2587500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=90
  0.3319243E+04  0.1235067E+08  0.2687500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=91
  0.3353930E+04  0.1203203E+08  0.2787500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=92
  0.3387673E+04  0.1173220E+08  0.2887500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=93
  0.3420643E+04  0.1144985E+08  0.2987500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=94
  0.3452428E+04  0.1118195E+08  0.3087500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=95
  0.3483539E+04  0.1092875E+08  0.3187500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=96
  0.3513862E+04  0.1068855E+08  0.3287500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=97
  0.3543075E+04  0.1045926E+08  0.3387500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=98
  0.3571235E+04  0.1024010E+08  0.3487500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=99
  0.3594514E+04  0.1001955E+08  0.3587500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=100
  0.3613036E+04  0.9798063E+07  0.3687500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=101
  0.3629310E+04  0.9582337E+07  0.3787500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=102
  0.3644191E+04  0.9374126E+07  0.3887500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=103
  0.3657919E+04  0.9173465E+07  0.3987500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=104
  0.3670426E+04  0.8979635E+07  0.4087500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=105
  0.3681781E+04  0.8792314E+07  0.4187500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=106
  0.3692153E+04  0.8611435E+07  0.4287500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=107
  0.3701720E+04  0.8436970E+07  0.4387500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=108
  0.3710576E+04  0.8268693E+07  0.4487500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=109
  0.3718740E+04  0.8106244E+07  0.4587500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=110
  0.3726297E+04  0.7949433E+07  0.4687500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=111
  0.3733285E+04  0.7797983E+07  0.4787500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=112
  0.3739544E+04  0.7651242E+07  0.4887500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=113
  0.3745414E+04  0.7509601E+07  0.4987500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=114
  0.3750702E+04  0.7372387E+07  0.5087500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=115
  0.3755676E+04  0.7239858E+07  0.5187500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=116
  0.3760205E+04  0.7111499E+07  0.5287500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=117
  0.3764352E+04  0.6987197E+07  0.5387500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=118
  0.3768236E+04  0.6866945E+07  0.5487500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=119
  0.3783355E+04  0.6214957E+07  0.6087500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=120
  116            0.2200000E+03  0.3925010E+04                                                           Line 4acd : Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips), Section 1
  0.4075382E+02  0.3260305E+08  0.1250000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=1
  0.9032724E+02  0.3613090E+08  0.2500000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=2
  0.1398978E+03  0.3730608E+08  0.3750000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=3
  0.1894640E+03  0.3789280E+08  0.5000000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=4
  0.2390244E+03  0.3824390E+08  0.6250000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=5
  0.2885774E+03  0.3847699E+08  0.7500000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=6
  0.3381217E+03  0.3864248E+08  0.8750000E-05                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=7
  0.3876557E+03  0.3876557E+08  0.1000000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=8
  0.4371779E+03  0.3886026E+08  0.1125000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=9
  0.4866868E+03  0.3893495E+08  0.1250000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=10
  0.5361810E+03  0.3899498E+08  0.1375000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=11
  0.5856590E+03  0.3904394E+08  0.1500000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=12
  0.6351193E+03  0.3908427E+08  0.1625000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=13
  0.6845604E+03  0.3911774E+08  0.1750000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=14
  0.7339808E+03  0.3914564E+08  0.1875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=15
  0.7833790E+03  0.3916895E+08  0.2000000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=16
  0.8327535E+03  0.3918840E+08  0.2125000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=17
  0.8821029E+03  0.3920457E+08  0.2250000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=18
  0.9314256E+03  0.3921792E+08  0.2375000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=19
  0.9807202E+03  0.3922881E+08  0.2500000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=20
  0.1029985E+04  0.3923753E+08  0.2625000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=21
  0.1079219E+04  0.3924432E+08  0.2750000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=22
  0.1128420E+04  0.3924939E+08  0.2875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=23
  0.1177587E+04  0.3925290E+08  0.3000000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=24
  0.1226718E+04  0.3925499E+08  0.3125000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=25
  0.1275813E+04  0.3925577E+08  0.3250000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=26
  0.1324868E+04  0.3925535E+08  0.3375000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=27
  0.1373883E+04  0.3925381E+08  0.3500000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=28
  0.1422857E+04  0.3925123E+08  0.3625000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=29
  0.1471788E+04  0.3924767E+08  0.3750000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=30
  0.1520669E+04  0.3924306E+08  0.3875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=31
  0.1569481E+04  0.3923703E+08  0.4000000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=32
  0.1618208E+04  0.3922930E+08  0.4125000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=33
  0.1666835E+04  0.3921965E+08  0.4250000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=34
  0.1715348E+04  0.3920796E+08  0.4375000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=35
  0.1755775E+04  0.3901722E+08  0.4500000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=36
  0.1794308E+04  0.3879585E+08  0.4625000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=37
  0.1830991E+04  0.3854717E+08  0.4750000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=38
  0.1857712E+04  0.3810692E+08  0.4875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=39
  0.1922346E+04  0.3750920E+08  0.5125000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=40
  0.1981450E+04  0.3686419E+08  0.5375000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=41
  0.2035640E+04  0.3618916E+08  0.5625000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=42
  0.2085507E+04  0.3549800E+08  0.5875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=43
  0.2131617E+04  0.3480192E+08  0.6125000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=44
  0.2174510E+04  0.3410995E+08  0.6375000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=45
  0.2203830E+04  0.3326535E+08  0.6625000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=46
  0.2245782E+04  0.3266592E+08  0.6875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=47
  0.2285663E+04  0.3207948E+08  0.7125000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=48
  0.2323725E+04  0.3150813E+08  0.7375000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=49
  0.2360094E+04  0.3095205E+08  0.7625000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=50
  0.2394892E+04  0.3041133E+08  0.7875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=51
  0.2428240E+04  0.2988603E+08  0.8125000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=52
  0.2460253E+04  0.2937615E+08  0.8375000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=53
  0.2491044E+04  0.2888166E+08  0.8625000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=54
  0.2520721E+04  0.2840249E+08  0.8875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=55
  0.2549392E+04  0.2793855E+08  0.9125000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=56
  0.2576930E+04  0.2748725E+08  0.9375000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=57
  0.2603514E+04  0.2704950E+08  0.9625000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=58
  0.2629339E+04  0.2662622E+08  0.9875000E-04                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=59
  0.2654482E+04  0.2621710E+08  0.1012500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=60
  0.2678552E+04  0.2581737E+08  0.1037500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=61
  0.2702091E+04  0.2543144E+08  0.1062500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=62
  0.2725027E+04  0.2505772E+08  0.1087500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=63
  0.2747140E+04  0.2469339E+08  0.1112500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=64
  0.2768942E+04  0.2434235E+08  0.1137500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=65
  0.2789917E+04  0.2399928E+08  0.1162500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=66
  0.2810611E+04  0.2366830E+08  0.1187500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=67
  0.2830628E+04  0.2334538E+08  0.1212500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=68
  0.2850345E+04  0.2303309E+08  0.1237500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=69
  0.2869429E+04  0.2272815E+08  0.1262500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=70
  0.2888304E+04  0.2243343E+08  0.1287500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=71
  0.2906498E+04  0.2214475E+08  0.1312500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=72
  0.2924627E+04  0.2186637E+08  0.1337500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=73
  0.2942022E+04  0.2159282E+08  0.1362500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=74
  0.2959306E+04  0.2132833E+08  0.1387500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=75
  0.2976179E+04  0.2107029E+08  0.1412500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=76
  0.2992660E+04  0.2081851E+08  0.1437500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=77
  0.3009079E+04  0.2057490E+08  0.1462500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=78
  0.3024857E+04  0.2033517E+08  0.1487500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=79
  0.3085874E+04  0.1943858E+08  0.1587500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=80
  0.3143092E+04  0.1862573E+08  0.1687500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=81
  0.3196837E+04  0.1788440E+08  0.1787500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=82
  0.3247582E+04  0.1720573E+08  0.1887500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=83
  0.3295715E+04  0.1658221E+08  0.1987500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=84
  0.3341406E+04  0.1600674E+08  0.2087500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=85
  0.3385033E+04  0.1547444E+08  0.2187500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=86
  0.3426877E+04  0.1498088E+08  0.2287500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=87
  0.3467032E+04  0.1452160E+08  0.2387500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=88
  0.3505278E+04  0.1409157E+08  0.2487500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=89
  0.3542356E+04  0.1369026E+08  0.2587500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=90
  0.3577644E+04  0.1331217E+08  0.2687500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=91
  0.3611937E+04  0.1295762E+08  0.2787500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=92
  0.3644542E+04  0.1262179E+08  0.2887500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=93
  0.3676222E+04  0.1230535E+08  0.2987500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=94
  0.3706353E+04  0.1200438E+08  0.3087500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=95
  0.3734853E+04  0.1171719E+08  0.3187500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=96
  0.3762018E+04  0.1144340E+08  0.3287500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=97
  0.3787559E+04  0.1118098E+08  0.3387500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=98
  0.3811774E+04  0.1092982E+08  0.3487500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=99
  0.3834928E+04  0.1068969E+08  0.3587500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=100
  0.3857096E+04  0.1045992E+08  0.3687500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=101
  0.3876364E+04  0.1023462E+08  0.3787500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=102
  0.3890416E+04  0.1000750E+08  0.3887500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=103
  0.3902550E+04  0.9786959E+07  0.3987500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=104
  0.3913501E+04  0.9574316E+07  0.4087500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=105
  0.3923258E+04  0.9368973E+07  0.4187500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=106
  0.3932128E+04  0.9171143E+07  0.4287500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=107
  0.3939779E+04  0.8979553E+07  0.4387500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=108
  0.3946744E+04  0.8794973E+07  0.4487500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=109
  0.3952883E+04  0.8616639E+07  0.4587500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=110
  0.3958463E+04  0.8444721E+07  0.4687500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=111
  0.3963304E+04  0.8278443E+07  0.4787500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=112
  0.3967709E+04  0.8118074E+07  0.4887500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=113
  0.3971439E+04  0.7962784E+07  0.4987500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=114
  0.3974774E+04  0.7812824E+07  0.5087500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=115
  0.3977561E+04  0.7667588E+07  0.5187500E-03                                                           Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=116
    3                                                                                                   Line 6 : number of output p-y curves
  0.2400000E+02   17                                                                                    Line 7:  Reese sand p-y curve depth (in), no. p-y points on curve no. 1
  0.0000000E+00  0.0000000E+00                                                                          Line 8(1): y(in), p(lb/in), for sand
  0.2208905E-01  0.3816988E+02                                                                          Line 8(2): y(in), p(lb/in), for sand
  0.4735368E-01  0.4812520E+02                                                                          Line 8(3): y(in), p(lb/in), for sand
  0.7261832E-01  0.5480353E+02                                                                          Line 8(4): y(in), p(lb/in), for sand
  0.9788295E-01  0.6000884E+02                                                                          Line 8(5): y(in), p(lb/in), for sand
  0.1231476E+00  0.6434606E+02                                                                          Line 8(6): y(in), p(lb/in), for sand
  0.1484122E+00  0.6810091E+02                                                                          Line 8(7): y(in), p(lb/in), for sand
  0.1736768E+00  0.7143356E+02                                                                          Line 8(8): y(in), p(lb/in), for sand
  0.1989415E+00  0.7444382E+02                                                                          Line 8(9): y(in), p(lb/in), for sand
  0.2242061E+00  0.7719850E+02                                                                          Line 8(10): y(in), p(lb/in), for sand
  0.2494707E+00  0.7974480E+02                                                                          Line 8(11): y(in), p(lb/in), for sand
  0.2747354E+00  0.8211740E+02                                                                          Line 8(12): y(in), p(lb/in), for sand
  0.3000000E+00  0.8434260E+02                                                                          Line 8(13): y(in), p(lb/in), for sand
  0.4875000E+00  0.1003636E+03                                                                          Line 8(14): y(in), p(lb/in), for sand
  0.6750000E+00  0.1163845E+03                                                                          Line 8(15): y(in), p(lb/in), for sand
  0.6918750E+00  0.1163845E+03                                                                          Line 8(16): y(in), p(lb/in), for sand
  0.7087500E+00  0.1163845E+03                                                                          Line 8(17): y(in), p(lb/in), for sand
  0.1200000E+03   17                                                                                    Line 7:  Reese sand p-y curve depth (in), no. p-y points on curve no. 2
  0.0000000E+00  0.0000000E+00                                                                          Line 8(1): y(in), p(lb/in), for sand
  0.4942540E-02  0.4270355E+02                                                                          Line 8(2): y(in), p(lb/in), for sand
  0.3176595E-01  0.1323534E+03                                                                          Line 8(3): y(in), p(lb/in), for sand
  0.5858935E-01  0.1920331E+03                                                                          Line 8(4): y(in), p(lb/in), for sand
  0.8541276E-01  0.2414949E+03                                                                          Line 8(5): y(in), p(lb/in), for sand
  0.1122362E+00  0.2851169E+03                                                                          Line 8(6): y(in), p(lb/in), for sand
  0.1390596E+00  0.3247943E+03                                                                          Line 8(7): y(in), p(lb/in), for sand
  0.1658830E+00  0.3615611E+03                                                                          Line 8(8): y(in), p(lb/in), for sand
  0.1927064E+00  0.3960582E+03                                                                          Line 8(9): y(in), p(lb/in), for sand
  0.2195298E+00  0.4287165E+03                                                                          Line 8(10): y(in), p(lb/in), for sand
  0.2463532E+00  0.4598430E+03                                                                          Line 8(11): y(in), p(lb/in), for sand
  0.2731766E+00  0.4896659E+03                                                                          Line 8(12): y(in), p(lb/in), for sand
  0.3000000E+00  0.5183606E+03                                                                          Line 8(13): y(in), p(lb/in), for sand
  0.4875000E+00  0.7153376E+03                                                                          Line 8(14): y(in), p(lb/in), for sand
  0.6750000E+00  0.9123146E+03                                                                          Line 8(15): y(in), p(lb/in), for sand
  0.6918750E+00  0.9123146E+03                                                                          Line 8(16): y(in), p(lb/in), for sand
  0.7087500E+00  0.9123146E+03                                                                          Line 8(17): y(in), p(lb/in), for sand
  0.2400000E+03   17                                                                                    Line 7:  Stiff clay with free water p-y curve depth (in), no. p-y points on curve no. 3
  0.0000000E+00  0.0000000E+00                                                                          Line 8(1): y(in), p(lb/in), for stiff clay with free water
  0.3552632E-01  0.5152916E+03                                                                          Line 8(2): y(in), p(lb/in), for stiff clay with free water
  0.7105263E-01  0.7287324E+03                                                                          Line 8(3): y(in), p(lb/in), for stiff clay with free water
  0.1065789E+00  0.8490004E+03                                                                          Line 8(4): y(in), p(lb/in), for stiff clay with free water
  0.1421053E+00  0.9270964E+03                                                                          Line 8(5): y(in), p(lb/in), for stiff clay with free water
  0.1776316E+00  0.9804366E+03                                                                          Line 8(6): y(in), p(lb/in), for stiff clay with free water
  0.2131579E+00  0.1016067E+04                                                                          Line 8(7): y(in), p(lb/in), for stiff clay with free water
  0.2486842E+00  0.1038014E+04                                                                          Line 8(8): y(in), p(lb/in), for stiff clay with free water
  0.2842105E+00  0.1048876E+04                                                                          Line 8(9): y(in), p(lb/in), for stiff clay with free water
  0.3197368E+00  0.1050459E+04                                                                          Line 8(10): y(in), p(lb/in), for stiff clay with free water
  0.3552632E+00  0.1044085E+04                                                                          Line 8(11): y(in), p(lb/in), for stiff clay with free water
  0.3907895E+00  0.1030762E+04                                                                          Line 8(12): y(in), p(lb/in), for stiff clay with free water
  0.4263158E+00  0.1011278E+04                                                                          Line 8(13): y(in), p(lb/in), for stiff clay with free water
  0.7105263E+00  0.7294567E+03                                                                          Line 8(14): y(in), p(lb/in), for stiff clay with free water
  0.9947368E+00  0.4472199E+03                                                                          Line 8(15): y(in), p(lb/in), for stiff clay with free water
  0.1278947E+01  0.1649830E+03                                                                          Line 8(16): y(in), p(lb/in), for stiff clay with free water
  0.1350000E+01  0.1649830E+03                                                                          Line 8(17): y(in), p(lb/in), for stiff clay with free water
    2  121    1                                                                                         Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI
  0.0000000E+00  0.4862992E+00  0.3500000E+05  0.8750000E+04  0.0000000E+00  0.3260305E+11              Line 10(  1) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4500000E+01  0.4682040E+00  0.7835595E+05  0.8759511E+04  0.4226901E+01  0.3260305E+11              Line 10(  2) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.9000000E+01  0.4501574E+00  0.1217868E+06  0.8787017E+04  0.7997979E+01  0.3698014E+11              Line 10(  3) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1350000E+02  0.4321776E+00  0.1653649E+06  0.8830321E+04  0.1124841E+02  0.3764925E+11              Line 10(  4) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1800000E+02  0.4142866E+00  0.2091513E+06  0.8886870E+04  0.1388453E+02  0.3805139E+11              Line 10(  5) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2250000E+02  0.3965070E+00  0.2531943E+06  0.8953623E+04  0.1578367E+02  0.3831956E+11              Line 10(  6) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2700000E+02  0.3788612E+00  0.2975275E+06  0.9026923E+04  0.1679389E+02  0.3851085E+11              Line 10(  7) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3150000E+02  0.3613718E+00  0.3421663E+06  0.9102360E+04  0.1673379E+02  0.3865384E+11              Line 10(  8) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3600000E+02  0.3440617E+00  0.3871046E+06  0.9174644E+04  0.1539218E+02  0.3876437E+11              Line 10(  9) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4050000E+02  0.3269537E+00  0.4323101E+06  0.9237464E+04  0.1252787E+02  0.3885189E+11              Line 10( 10) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4500000E+02  0.3100712E+00  0.4777197E+06  0.9283358E+04  0.7869428E+01  0.3892255E+11              Line 10( 11) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4950000E+02  0.2934371E+00  0.5232340E+06  0.9303573E+04  0.1115105E+01  0.3898036E+11              Line 10( 12) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5400000E+02  0.2770749E+00  0.5687110E+06  0.9287931E+04 -0.8067178E+01  0.3902812E+11              Line 10( 13) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5850000E+02  0.2610077E+00  0.6139598E+06  0.9224690E+04 -0.2003961E+02  0.3906780E+11              Line 10( 14) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6300000E+02  0.2452588E+00  0.6587328E+06  0.9100851E+04 -0.3500029E+02  0.3910088E+11              Line 10( 15) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6750000E+02  0.2298511E+00  0.7027219E+06  0.8937412E+04 -0.3763920E+02  0.3912845E+11              Line 10( 16) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7200000E+02  0.2148070E+00  0.7458689E+06  0.8765461E+04 -0.3878338E+02  0.3915154E+11              Line 10( 17) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7650000E+02  0.2001487E+00  0.7881456E+06  0.8571533E+04 -0.4740681E+02  0.3917094E+11              Line 10( 18) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.8100000E+02  0.1858978E+00  0.8293727E+06  0.8336874E+04 -0.5688593E+02  0.3918715E+11              Line 10( 19) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.8550000E+02  0.1720755E+00  0.8693536E+06  0.8057448E+04 -0.6730348E+02  0.3920058E+11              Line 10( 20) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.9000000E+02  0.1587023E+00  0.9078727E+06  0.7728851E+04 -0.7873987E+02  0.3921173E+11              Line 10( 21) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.9450000E+02  0.1457980E+00  0.9446943E+06  0.7337482E+04 -0.9520190E+02  0.3922097E+11              Line 10( 22) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.9900000E+02  0.1333814E+00  0.9794807E+06  0.6867032E+04 -0.1138870E+03  0.3922855E+11              Line 10( 23) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1035000E+03  0.1214704E+00  0.1011850E+07  0.6307068E+04 -0.1349858E+03  0.3923442E+11              Line 10( 24) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1080000E+03  0.1100817E+00  0.1041370E+07  0.5646285E+04 -0.1586953E+03  0.3923916E+11              Line 10( 25) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1125000E+03  0.9923033E-01  0.1067559E+07  0.4872481E+04 -0.1852178E+03  0.3924277E+11              Line 10( 26) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1170000E+03  0.8892988E-01  0.1089876E+07  0.3972529E+04 -0.2147610E+03  0.3924546E+11              Line 10( 27) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1215000E+03  0.7919180E-01  0.1107720E+07  0.2957497E+04 -0.2363643E+03  0.3924732E+11              Line 10( 28) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1260000E+03  0.7002525E-01  0.1120652E+07  0.1895374E+04 -0.2356903E+03  0.3924862E+11              Line 10( 29) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1305000E+03  0.6143689E-01  0.1128685E+07  0.8399347E+03 -0.2333939E+03  0.3924941E+11              Line 10( 30) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1350000E+03  0.5343086E-01  0.1131863E+07 -0.2014005E+03 -0.2294218E+03  0.3924965E+11              Line 10( 31) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1395000E+03  0.4600878E-01  0.1130266E+07 -0.1220994E+04 -0.2237310E+03  0.3924953E+11              Line 10( 32) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1440000E+03  0.3916985E-01  0.1124011E+07 -0.2759390E+04 -0.4600006E+03  0.3924896E+11              Line 10( 33) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1485000E+03  0.3291083E-01  0.1108313E+07 -0.4750697E+04 -0.4250248E+03  0.3924738E+11              Line 10( 34) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1530000E+03  0.2722366E-01  0.1083883E+07 -0.6583694E+04 -0.3896403E+03  0.3924483E+11              Line 10( 35) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1575000E+03  0.2209576E-01  0.1051439E+07 -0.8256465E+04 -0.3538135E+03  0.3924057E+11              Line 10( 36) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1620000E+03  0.1751045E-01  0.1011712E+07 -0.9766819E+04 -0.3174548E+03  0.3923440E+11              Line 10( 37) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1665000E+03  0.1344732E-01  0.9654407E+06 -0.1111195E+05 -0.2803810E+03  0.3922556E+11              Line 10( 38) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1710000E+03  0.9882593E-02  0.9133823E+06 -0.1228785E+05 -0.2422412E+03  0.3921321E+11              Line 10( 39) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1755000E+03  0.6789542E-02  0.8563148E+06 -0.1328818E+05 -0.2023482E+03  0.3919636E+11              Line 10( 40) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1800000E+03  0.4138889E-02  0.7950523E+06 -0.1410168E+05 -0.1592108E+03  0.3917377E+11              Line 10( 41) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1845000E+03  0.1899220E-02  0.7304755E+06 -0.1470444E+05 -0.1086814E+03  0.3914379E+11              Line 10( 42) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1890000E+03  0.3744279E-04  0.6636147E+06 -0.1496892E+05 -0.8864122E+01  0.3910416E+11              Line 10( 43) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1935000E+03 -0.1480683E-02  0.5964988E+06 -0.1476963E+05  0.9743818E+02  0.3905334E+11              Line 10( 44) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1980000E+03 -0.2689511E-02  0.5312880E+06 -0.1425267E+05  0.1323210E+03  0.3898954E+11              Line 10( 45) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2025000E+03 -0.3622404E-02  0.4686960E+06 -0.1360681E+05  0.1547288E+03  0.3890959E+11              Line 10( 46) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2070000E+03 -0.4311371E-02  0.4091835E+06 -0.1287599E+05  0.1700777E+03  0.3880946E+11              Line 10( 47) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2115000E+03 -0.4786833E-02  0.3530682E+06 -0.1208706E+05  0.1805585E+03  0.3868312E+11              Line 10( 48) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2160000E+03 -0.5077470E-02  0.3005685E+06 -0.1125926E+05  0.1873522E+03  0.3852181E+11              Line 10( 49) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2205000E+03 -0.5210105E-02  0.2518280E+06 -0.1040752E+05  0.1911997E+03  0.3831246E+11              Line 10( 50) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2250000E+03 -0.5209637E-02  0.2069299E+06 -0.9543942E+04  0.1926125E+03  0.3803467E+11              Line 10( 51) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2295000E+03 -0.5098997E-02  0.1659081E+06 -0.8678636E+04  0.1919678E+03  0.3765501E+11              Line 10( 52) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2340000E+03 -0.4899136E-02  0.1287539E+06 -0.7820206E+04  0.1895569E+03  0.3711486E+11              Line 10( 53) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2385000E+03 -0.4629026E-02  0.9542283E+05 -0.6976073E+04  0.1856129E+03  0.3630175E+11              Line 10( 54) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2430000E+03 -0.4305688E-02  0.6583869E+05 -0.6152711E+04  0.1803258E+03  0.3497091E+11              Line 10( 55) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2475000E+03 -0.3944225E-02  0.3989777E+05 -0.5355809E+04  0.1738529E+03  0.3260305E+11              Line 10( 56) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2520000E+03 -0.3557981E-02  0.1747191E+05 -0.4590408E+04  0.1663253E+03  0.3260305E+11              Line 10( 57) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2565000E+03 -0.3160885E-02 -0.1588243E+04 -0.3860880E+04  0.1579095E+03  0.3260305E+11              Line 10( 58) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2610000E+03 -0.2764776E-02 -0.1745051E+05 -0.3170883E+04  0.1487559E+03  0.3260305E+11              Line 10( 59) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2655000E+03 -0.2379505E-02 -0.3029809E+05 -0.2523427E+04  0.1390023E+03  0.3260305E+11              Line 10( 60) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2700000E+03 -0.2013053E-02 -0.4032674E+05 -0.1920925E+04  0.1287765E+03  0.3260305E+11              Line 10( 61) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2745000E+03 -0.1671648E-02 -0.4774214E+05 -0.1365233E+04  0.1181978E+03  0.3347949E+11              Line 10( 62) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2790000E+03 -0.1359120E-02 -0.5275769E+05 -0.8577533E+03  0.1073486E+03  0.3398227E+11              Line 10( 63) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2835000E+03 -0.1078030E-02 -0.5559252E+05 -0.3995459E+03  0.9629911E+02  0.3423160E+11              Line 10( 64) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2880000E+03 -0.8298261E-03 -0.5647005E+05  0.8614571E+01  0.8510556E+02  0.3430405E+11              Line 10( 65) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2925000E+03 -0.6149571E-03 -0.5561686E+05  0.3661608E+03  0.7380388E+02  0.3423257E+11              Line 10( 66) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2970000E+03 -0.4329879E-03 -0.5326191E+05  0.6726101E+03  0.6239579E+02  0.3402603E+11              Line 10( 67) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3015000E+03 -0.2827165E-03 -0.4963647E+05  0.9273364E+03  0.5081589E+02  0.3367576E+11              Line 10( 68) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3060000E+03 -0.1622927E-03 -0.4497544E+05  0.1129058E+04  0.3883812E+02  0.3315594E+11              Line 10( 69) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3105000E+03 -0.6933765E-04 -0.3952189E+05  0.1272684E+04  0.2499592E+02  0.3260305E+11              Line 10( 70) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3150000E+03 -0.9299355E-06 -0.3355677E+05  0.1329690E+04  0.3399627E+00  0.3260305E+11              Line 10( 71) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3195000E+03  0.4663541E-04 -0.2758019E+05  0.1291558E+04 -0.1728743E+02  0.3260305E+11              Line 10( 72) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3240000E+03  0.7707050E-04 -0.2194991E+05  0.1191441E+04 -0.2720916E+02  0.3260305E+11              Line 10( 73) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3285000E+03  0.9387234E-04 -0.1686761E+05  0.1062073E+04 -0.3028779E+02  0.3260305E+11              Line 10( 74) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3330000E+03  0.1001976E-03 -0.1239634E+05  0.9229777E+03 -0.3153233E+02  0.3260305E+11              Line 10( 75) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3375000E+03  0.9882335E-04 -0.8561904E+04  0.7810546E+03 -0.3154458E+02  0.3260305E+11              Line 10( 76) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3420000E+03  0.9213126E-04 -0.5365074E+04  0.6410605E+03 -0.3067504E+02  0.3260305E+11              Line 10( 77) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3465000E+03  0.8210689E-04 -0.2788682E+04  0.5064277E+03 -0.2916174E+02  0.3260305E+11              Line 10( 78) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3510000E+03  0.7035045E-04 -0.8024331E+03  0.3796554E+03 -0.2718150E+02  0.3260305E+11              Line 10( 79) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3555000E+03  0.5809560E-04  0.6334998E+03  0.2645242E+03 -0.2398792E+02  0.3260305E+11              Line 10( 80) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3600000E+03  0.4623423E-04  0.1583591E+04  0.1670327E+03 -0.1934165E+02  0.3260305E+11              Line 10( 81) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3645000E+03  0.3535644E-04  0.2141797E+04  0.8979888E+02 -0.1498449E+02  0.3260305E+11              Line 10( 82) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3690000E+03  0.2580894E-04  0.2396274E+04  0.3115313E+02 -0.1108028E+02  0.3260305E+11              Line 10( 83) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3735000E+03  0.1774978E-04  0.2426048E+04 -0.1114460E+02 -0.7718711E+01  0.3260305E+11              Line 10( 84) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3780000E+03  0.1119745E-04  0.2299187E+04 -0.3960829E+02 -0.4931815E+01  0.3260305E+11              Line 10( 85) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3825000E+03  0.6073173E-05  0.2072143E+04 -0.5680005E+02 -0.2708967E+01  0.3260305E+11              Line 10( 86) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3870000E+03  0.2235915E-05  0.1789958E+04 -0.6516766E+02 -0.1009972E+01  0.3260305E+11              Line 10( 87) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3915000E+03 -0.4895871E-06  0.1487078E+04 -0.6693625E+02  0.2239318E+00  0.3260305E+11              Line 10( 88) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3960000E+03 -0.2291454E-05  0.1188528E+04 -0.6404471E+02  0.1061194E+01  0.3260305E+11              Line 10( 89) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4005000E+03 -0.3355117E-05  0.9113056E+03 -0.5811756E+02  0.1573098E+01  0.3260305E+11              Line 10( 90) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4050000E+03 -0.3852761E-05  0.6658137E+03 -0.5046342E+02  0.1828740E+01  0.3260305E+11              Line 10( 91) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4095000E+03 -0.3936863E-05  0.4572628E+03 -0.4209266E+02  0.1891600E+01  0.3260305E+11              Line 10( 92) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4140000E+03 -0.3736956E-05  0.2869543E+03 -0.3374728E+02  0.1817456E+01  0.3260305E+11              Line 10( 93) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4185000E+03 -0.3358819E-05  0.1534101E+03 -0.2593794E+02  0.1653361E+01  0.3260305E+11              Line 10( 94) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4230000E+03 -0.2885399E-05  0.5332551E+02 -0.1898363E+02  0.1437443E+01  0.3260305E+11              Line 10( 95) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4275000E+03 -0.2378857E-05 -0.1765817E+02 -0.1305098E+02  0.1199295E+01  0.3260305E+11              Line 10( 96) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4320000E+03 -0.1883283E-05 -0.6435373E+02 -0.8190850E+01  0.9607608E+00  0.3260305E+11              Line 10( 97) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4365000E+03 -0.1427680E-05 -0.9158508E+02 -0.4370984E+01  0.7369572E+00  0.3260305E+11              Line 10( 98) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4410000E+03 -0.1028960E-05 -0.1038805E+03 -0.1503696E+01  0.5373931E+00  0.3260305E+11              Line 10( 99) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4455000E+03 -0.6947620E-06 -0.1052796E+03  0.5314087E+00  0.3670979E+00  0.3260305E+11              Line 10(100) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4500000E+03 -0.4259537E-06 -0.9923052E+02  0.1869667E+01  0.2276834E+00  0.3260305E+11              Line 10(101) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4545000E+03 -0.2187782E-06 -0.8855731E+02  0.2648118E+01  0.1182952E+00  0.3260305E+11              Line 10(102) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4590000E+03 -0.6660629E-07 -0.7547651E+02  0.2996247E+01  0.3642873E-01  0.3260305E+11              Line 10(103) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4635000E+03  0.3868659E-07 -0.6164773E+02  0.3030060E+01 -0.2140063E-01  0.3260305E+11              Line 10(104) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4680000E+03  0.1056896E-06 -0.4824388E+02  0.2848867E+01 -0.5913001E-01  0.3260305E+11              Line 10(105) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4725000E+03  0.1427280E-06 -0.3603082E+02  0.2534126E+01 -0.8075449E-01  0.3260305E+11              Line 10(106) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4770000E+03  0.1573874E-06 -0.2544811E+02  0.2149817E+01 -0.9004963E-01  0.3260305E+11              Line 10(107) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4815000E+03  0.1562407E-06 -0.1668543E+02  0.1743822E+01 -0.9039282E-01  0.3260305E+11              Line 10(108) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4860000E+03  0.1447307E-06 -0.9750931E+01  0.1349943E+01 -0.8466444E-01  0.3260305E+11              Line 10(109) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4905000E+03  0.1271642E-06 -0.4529551E+01  0.9902237E+00 -0.7521074E-01  0.3260305E+11              Line 10(110) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4950000E+03  0.1067844E-06 -0.8305699E+00  0.6773336E+00 -0.6385151E-01  0.3260305E+11              Line 10(111) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4995000E+03  0.8588874E-07  0.1575532E+01  0.4168511E+00 -0.5191849E-01  0.3260305E+11              Line 10(112) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5040000E+03  0.6597164E-07  0.2930069E+01  0.2093313E+00 -0.4031254E-01  0.3260305E+11              Line 10(113) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5085000E+03  0.4787444E-07  0.3467877E+01  0.5209455E-01 -0.2957047E-01  0.3260305E+11              Line 10(114) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5130000E+03  0.3193116E-07  0.3406409E+01 -0.5929272E-01 -0.1993498E-01  0.3260305E+11              Line 10(115) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5175000E+03  0.1810362E-07  0.2940792E+01 -0.1298487E+00 -0.1142322E-01  0.3260305E+11              Line 10(116) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5220000E+03  0.6102637E-08  0.2243453E+01 -0.1643072E+00 -0.3891690E-02  0.3260305E+11              Line 10(117) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5265000E+03 -0.4504924E-08  0.1467001E+01 -0.1665313E+00  0.2903229E-02  0.3260305E+11              Line 10(118) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5310000E+03 -0.1420132E-07  0.7491384E+00 -0.1391899E+00  0.9248513E-02  0.3260305E+11              Line 10(119) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5355000E+03 -0.2343242E-07  0.2184561E+00 -0.8368558E-01  0.1542006E-01  0.3260305E+11              Line 10(120) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5400000E+03 -0.3252784E-07  0.0000000E+00 -0.3263701E-03  0.2162848E-01  0.3260305E+11              Line 10(121) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
    0                                                                                                   Line 11: Num. points on Ytop vs. Length curve for LRFD load case 1
  0.0000000E+00  0.5302658E+00  0.8400000E+05  0.1120000E+05  0.0000000E+00  0.3668338E+11              Line 10(  1) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4500000E+01  0.5100469E+00  0.1377110E+06  0.1130405E+05 -0.7128607E+01  0.3668338E+11              Line 10(  2) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.9000000E+01  0.4899040E+00  0.1917908E+06  0.1136702E+05 -0.1458655E+02  0.3876512E+11              Line 10(  3) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1350000E+02  0.4698613E+00  0.2460420E+06  0.1138620E+05 -0.2239007E+02  0.3914550E+11              Line 10(  4) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1800000E+02  0.4499459E+00  0.3002603E+06  0.1136165E+05 -0.2982003E+02  0.3939115E+11              Line 10(  5) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2250000E+02  0.4301848E+00  0.3542484E+06  0.1129513E+05 -0.3684447E+02  0.3956177E+11              Line 10(  6) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2700000E+02  0.4106051E+00  0.4078175E+06  0.1118990E+05 -0.4282261E+02  0.3968625E+11              Line 10(  7) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3150000E+02  0.3912334E+00  0.4608002E+06  0.1104923E+05 -0.4840139E+02  0.3978033E+11              Line 10(  8) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3600000E+02  0.3720964E+00  0.5130369E+06  0.1087697E+05 -0.5265866E+02  0.3985328E+11              Line 10(  9) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4050000E+02  0.3532200E+00  0.5643949E+06  0.1067595E+05 -0.5698293E+02  0.3991097E+11              Line 10( 10) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4500000E+02  0.3346299E+00  0.6147404E+06  0.1044894E+05 -0.6000955E+02  0.3995724E+11              Line 10( 11) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4950000E+02  0.3163514E+00  0.6639656E+06  0.1020282E+05 -0.6127462E+02  0.3999478E+11              Line 10( 12) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5400000E+02  0.2984091E+00  0.7119989E+06  0.9945260E+04 -0.6089816E+02  0.4002549E+11              Line 10( 13) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5850000E+02  0.2808270E+00  0.7588016E+06  0.9677354E+04 -0.6170065E+02  0.4005079E+11              Line 10( 14) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6300000E+02  0.2636286E+00  0.8043122E+06  0.9401764E+04 -0.6151292E+02  0.4007173E+11              Line 10( 15) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.6750000E+02  0.2468366E+00  0.8485161E+06  0.9127679E+04 -0.6030262E+02  0.4008905E+11              Line 10( 16) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7200000E+02  0.2304732E+00  0.8914346E+06  0.8861418E+04 -0.5803530E+02  0.4010338E+11              Line 10( 17) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.7650000E+02  0.2145600E+00  0.9331103E+06  0.8583472E+04 -0.6549634E+02  0.4011529E+11              Line 10( 18) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.8100000E+02  0.1991178E+00  0.9733891E+06  0.8269958E+04 -0.7384324E+02  0.4012515E+11              Line 10( 19) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.8550000E+02  0.1841668E+00  0.1012099E+07  0.7916705E+04 -0.8315801E+02  0.4013329E+11              Line 10( 20) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.9000000E+02  0.1697265E+00  0.1049048E+07  0.7519173E+04 -0.9352300E+02  0.4013987E+11              Line 10( 21) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.9450000E+02  0.1558154E+00  0.1084024E+07  0.7063025E+04 -0.1092095E+03  0.4014502E+11              Line 10( 22) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.9900000E+02  0.1424511E+00  0.1116707E+07  0.6531356E+04 -0.1270876E+03  0.4014916E+11              Line 10( 23) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1035000E+03  0.1296501E+00  0.1146731E+07  0.5913856E+04 -0.1473571E+03  0.4015234E+11              Line 10( 24) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1080000E+03  0.1174274E+00  0.1173685E+07  0.5199299E+04 -0.1702235E+03  0.4015463E+11              Line 10( 25) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1125000E+03  0.1057966E+00  0.1197103E+07  0.4375528E+04 -0.1958971E+03  0.4015638E+11              Line 10( 26) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1170000E+03  0.9476944E-01  0.1216463E+07  0.3429428E+04 -0.2245921E+03  0.4015751E+11              Line 10( 27) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1215000E+03  0.8435571E-01  0.1231184E+07  0.2371455E+04 -0.2456179E+03  0.4015822E+11              Line 10( 28) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1260000E+03  0.7456282E-01  0.1240838E+07  0.1267880E+04 -0.2448601E+03  0.4015867E+11              Line 10( 29) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1305000E+03  0.6539561E-01  0.1245439E+07  0.1714911E+03 -0.2424237E+03  0.4015888E+11              Line 10( 30) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1350000E+03  0.5685642E-01  0.1245037E+07 -0.9100326E+03 -0.2382535E+03  0.4015886E+11              Line 10( 31) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1395000E+03  0.4894503E-01  0.1239716E+07 -0.1968788E+04 -0.2323045E+03  0.4015862E+11              Line 10( 32) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1440000E+03  0.4165877E-01  0.1229597E+07 -0.3558836E+04 -0.4743833E+03  0.4015814E+11              Line 10( 33) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1485000E+03  0.3499254E-01  0.1209779E+07 -0.5612268E+04 -0.4382534E+03  0.4015718E+11              Line 10( 34) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1530000E+03  0.2893637E-01  0.1180995E+07 -0.7502168E+04 -0.4017022E+03  0.4015518E+11              Line 10( 35) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1575000E+03  0.2347577E-01  0.1143987E+07 -0.9226544E+04 -0.3646869E+03  0.4015206E+11              Line 10( 36) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1620000E+03  0.1859211E-01  0.1099508E+07 -0.1078307E+05 -0.3271045E+03  0.4014715E+11              Line 10( 37) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1665000E+03  0.1426304E-01  0.1048322E+07 -0.1216875E+05 -0.2887516E+03  0.4013975E+11              Line 10( 38) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1710000E+03  0.1046284E-01  0.9912088E+06 -0.1337924E+05 -0.2492434E+03  0.4012907E+11              Line 10( 39) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1755000E+03  0.7162818E-02  0.9289736E+06 -0.1440765E+05 -0.2078292E+03  0.4011417E+11              Line 10( 40) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1800000E+03  0.4331754E-02  0.8624596E+06 -0.1524173E+05 -0.1628727E+03  0.4009391E+11              Line 10( 41) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1845000E+03  0.1936287E-02  0.7925820E+06 -0.1585510E+05 -0.1097349E+03  0.4006661E+11              Line 10( 42) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1890000E+03 -0.5860173E-04  0.7204222E+06 -0.1607079E+05  0.1387324E+02  0.4003031E+11              Line 10( 43) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1935000E+03 -0.1689053E-02  0.6484887E+06 -0.1580545E+05  0.1040557E+03  0.3998379E+11              Line 10( 44) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.1980000E+03 -0.2991074E-02  0.5786131E+06 -0.1525739E+05  0.1395264E+03  0.3992493E+11              Line 10( 45) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2025000E+03 -0.3999622E-02  0.5115188E+06 -0.1457768E+05  0.1625663E+03  0.3985138E+11              Line 10( 46) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2070000E+03 -0.4748247E-02  0.4476775E+06 -0.1381036E+05  0.1784639E+03  0.3975926E+11              Line 10( 47) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2115000E+03 -0.5268863E-02  0.3874159E+06 -0.1298266E+05  0.1894046E+03  0.3964294E+11              Line 10( 48) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2160000E+03 -0.5591584E-02  0.3309601E+06 -0.1211420E+05  0.1965774E+03  0.3949489E+11              Line 10( 49) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2205000E+03 -0.5744613E-02  0.2784595E+06 -0.1122025E+05  0.2007323E+03  0.3930354E+11              Line 10( 50) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2250000E+03 -0.5754174E-02  0.2300022E+06 -0.1031323E+05  0.2023884E+03  0.3905099E+11              Line 10( 51) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2295000E+03 -0.5644467E-02  0.1856254E+06 -0.9403514E+04  0.2019296E+03  0.3870823E+11              Line 10( 52) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2340000E+03 -0.5437651E-02  0.1453231E+06 -0.8499954E+04  0.1996528E+03  0.3822504E+11              Line 10( 53) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2385000E+03 -0.5153848E-02  0.1090522E+06 -0.7610194E+04  0.1957962E+03  0.3750687E+11              Line 10( 54) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2430000E+03 -0.4811169E-02  0.7673739E+05 -0.6740904E+04  0.1905548E+03  0.3635399E+11              Line 10( 55) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2475000E+03 -0.4425745E-02  0.4827487E+05 -0.5897952E+04  0.1840907E+03  0.3425821E+11              Line 10( 56) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2520000E+03 -0.4011785E-02  0.2353592E+05 -0.5086536E+04  0.1765386E+03  0.3345648E+11              Line 10( 57) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2565000E+03 -0.3583581E-02  0.2369728E+04 -0.4311202E+04  0.1680543E+03  0.3345648E+11              Line 10( 58) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2610000E+03 -0.3153942E-02 -0.1539358E+05 -0.3575800E+04  0.1587912E+03  0.3345648E+11              Line 10( 59) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2655000E+03 -0.2733620E-02 -0.2993996E+05 -0.2883517E+04  0.1488901E+03  0.3345648E+11              Line 10( 60) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2700000E+03 -0.2331419E-02 -0.4146861E+05 -0.2236930E+04  0.1384818E+03  0.3345648E+11              Line 10( 61) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2745000E+03 -0.1954319E-02 -0.5018923E+05 -0.1638045E+04  0.1276896E+03  0.3446345E+11              Line 10( 62) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2790000E+03 -0.1606708E-02 -0.5631972E+05 -0.1088398E+04  0.1165979E+03  0.3503682E+11              Line 10( 63) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2835000E+03 -0.1291648E-02 -0.6008421E+05 -0.5891707E+03  0.1052807E+03  0.3533837E+11              Line 10( 64) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2880000E+03 -0.1011018E-02 -0.6171160E+05 -0.1412398E+03  0.9379966E+02  0.3545876E+11              Line 10( 65) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2925000E+03 -0.7656309E-03 -0.6143427E+05  0.2547578E+03  0.8219924E+02  0.3543858E+11              Line 10( 66) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.2970000E+03 -0.5553479E-03 -0.5948713E+05  0.5983240E+03  0.7049685E+02  0.3529261E+11              Line 10( 67) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3015000E+03 -0.3791972E-03 -0.5610732E+05  0.8889276E+03  0.5866030E+02  0.3501850E+11              Line 10( 68) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3060000E+03 -0.2354913E-03 -0.5153477E+05  0.1125652E+04  0.4655075E+02  0.3459885E+11              Line 10( 69) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3105000E+03 -0.1219478E-03 -0.4601503E+05  0.1306296E+04  0.3373508E+02  0.3399915E+11              Line 10( 70) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3150000E+03 -0.3581090E-04 -0.3980806E+05  0.1411656E+04  0.1309163E+02  0.3345648E+11              Line 10( 71) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3195000E+03  0.2623159E-04 -0.3333236E+05  0.1419233E+04 -0.9723870E+01  0.3345648E+11              Line 10( 72) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3240000E+03  0.6809920E-04 -0.2705055E+05  0.1339766E+04 -0.2559476E+02  0.3345648E+11              Line 10( 73) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3285000E+03  0.9359409E-04 -0.2128457E+05  0.1213885E+04 -0.3035235E+02  0.3345648E+11              Line 10( 74) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3330000E+03  0.1062062E-03 -0.1613130E+05  0.1072345E+04 -0.3255459E+02  0.3345648E+11              Line 10( 75) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3375000E+03  0.1090546E-03 -0.1163579E+05  0.9243679E+03 -0.3321282E+02  0.3345648E+11              Line 10( 76) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3420000E+03  0.1048603E-03 -0.7811783E+04  0.7758651E+03 -0.3278842E+02  0.3345648E+11              Line 10( 77) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3465000E+03  0.9593779E-04 -0.4651035E+04  0.6310497E+03 -0.3157397E+02  0.3345648E+11              Line 10( 78) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3510000E+03  0.8420019E-04 -0.2129237E+04  0.4930071E+03 -0.2977829E+02  0.3345648E+11              Line 10( 79) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3555000E+03  0.7117383E-04 -0.2102557E+03  0.3639926E+03 -0.2756150E+02  0.3345648E+11              Line 10( 80) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3600000E+03  0.5802021E-04  0.1150624E+04  0.2473668E+03 -0.2427220E+02  0.3345648E+11              Line 10( 81) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3645000E+03  0.4556303E-04  0.2019887E+04  0.1493065E+03 -0.1931017E+02  0.3345648E+11              Line 10( 82) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3690000E+03  0.3432841E-04  0.2497936E+04  0.7269841E+02 -0.1473786E+02  0.3345648E+11              Line 10( 83) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3735000E+03  0.2460570E-04  0.2677316E+04  0.1546302E+02 -0.1070009E+02  0.3345648E+11              Line 10( 84) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3780000E+03  0.1650347E-04  0.2639777E+04 -0.2496699E+02 -0.7268802E+01  0.3345648E+11              Line 10( 85) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3825000E+03  0.9999008E-05  0.2454805E+04 -0.5135703E+02 -0.4460104E+01  0.3345648E+11              Line 10( 86) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3870000E+03  0.4980349E-05  0.2179292E+04 -0.6645396E+02 -0.2249644E+01  0.3345648E+11              Line 10( 87) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3915000E+03  0.1280736E-05  0.1858027E+04 -0.7283370E+02 -0.5857946E+00  0.3345648E+11              Line 10( 88) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.3960000E+03 -0.1294280E-05  0.1524730E+04 -0.7280310E+02  0.5993933E+00  0.3345648E+11              Line 10( 89) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4005000E+03 -0.2946432E-05  0.1203433E+04 -0.6834614E+02  0.1381480E+01  0.3345648E+11              Line 10( 90) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4050000E+03 -0.3870189E-05  0.9100012E+03 -0.6110453E+02  0.1837012E+01  0.3345648E+11              Line 10( 91) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4095000E+03 -0.4243155E-05  0.6536865E+03 -0.5238402E+02  0.2038768E+01  0.3345648E+11              Line 10( 92) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4140000E+03 -0.4220469E-05  0.4385975E+03 -0.4317842E+02  0.2052611E+01  0.3345648E+11              Line 10( 93) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4185000E+03 -0.3932315E-05  0.2650341E+03 -0.3420481E+02  0.1935661E+01  0.3345648E+11              Line 10( 94) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4230000E+03 -0.3483746E-05  0.1306437E+03 -0.2594464E+02  0.1735527E+01  0.3345648E+11              Line 10( 95) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4275000E+03 -0.2956102E-05  0.3138589E+02 -0.1868650E+02  0.1490312E+01  0.3345648E+11              Line 10( 96) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4320000E+03 -0.2409462E-05 -0.3769596E+02 -0.1256762E+02  0.1229192E+01  0.3345648E+11              Line 10( 97) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4365000E+03 -0.1885638E-05 -0.8188325E+02 -0.7611893E+01  0.9733521E+00  0.3345648E+11              Line 10( 98) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4410000E+03 -0.1411375E-05 -0.1063527E+03 -0.3763340E+01  0.7371162E+00  0.3345648E+11              Line 10( 99) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4455000E+03 -0.1001484E-05 -0.1158859E+03 -0.9142107E+00  0.5291633E+00  0.3345648E+11              Line 10(100) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4500000E+03 -0.6617337E-06 -0.1146931E+03  0.1072263E+01  0.3537139E+00  0.3345648E+11              Line 10(101) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4545000E+03 -0.3914033E-06 -0.1063271E+03  0.2344298E+01  0.2116350E+00  0.3345648E+11              Line 10(102) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4590000E+03 -0.1854288E-06 -0.9366582E+02  0.3048663E+01  0.1014159E+00  0.3345648E+11              Line 10(103) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4635000E+03 -0.3614685E-07 -0.7894239E+02  0.3321839E+01  0.1999570E-01  0.3345648E+11              Line 10(104) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4680000E+03  0.6535410E-07 -0.6380689E+02  0.3284561E+01 -0.3656356E-01  0.3345648E+11              Line 10(105) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4725000E+03  0.1282350E-06 -0.4940600E+02  0.3039046E+01 -0.7255447E-01  0.3345648E+11              Line 10(106) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4770000E+03  0.1612123E-06 -0.3646986E+02  0.2668262E+01 -0.9223808E-01  0.3345648E+11              Line 10(107) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4815000E+03  0.1721157E-06 -0.2539822E+02  0.2236678E+01 -0.9957723E-01  0.3345648E+11              Line 10(108) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4860000E+03  0.1676464E-06 -0.1634072E+02  0.1791972E+01 -0.9806968E-01  0.3345648E+11              Line 10(109) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4905000E+03  0.1532867E-06 -0.9267646E+01  0.1367329E+01 -0.9066079E-01  0.3345648E+11              Line 10(110) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4950000E+03  0.1333176E-06 -0.4029612E+01  0.9839788E+00 -0.7971699E-01  0.3345648E+11              Line 10(111) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.4995000E+03  0.1109096E-06 -0.4054811E+00  0.6537683E+00 -0.6704322E-01  0.3345648E+11              Line 10(112) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5040000E+03  0.8825609E-07  0.1861062E+01  0.3815793E+00 -0.5392964E-01  0.3345648E+11              Line 10(113) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5085000E+03  0.6672905E-07  0.3035360E+01  0.1675009E+00 -0.4121634E-01  0.3345648E+11              Line 10(114) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5130000E+03  0.4703919E-07  0.3374752E+01  0.8688113E-02 -0.2936710E-01  0.3345648E+11              Line 10(115) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5175000E+03  0.2939196E-07  0.3119153E+01 -0.9911650E-01 -0.1854606E-01  0.3345648E+11              Line 10(116) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5220000E+03  0.1363263E-07  0.2487714E+01 -0.1604058E+00 -0.8693614E-02  0.3345648E+11              Line 10(117) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5265000E+03 -0.6209698E-09  0.1680003E+01 -0.1790660E+00  0.4001883E-03  0.3345648E+11              Line 10(118) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5310000E+03 -0.1385773E-07  0.8802440E+00 -0.1578599E+00  0.9024750E-02  0.3345648E+11              Line 10(119) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5355000E+03 -0.2656170E-07  0.2631558E+00 -0.9822570E-01  0.1747933E-01  0.3345648E+11              Line 10(120) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  0.5400000E+03 -0.3910640E-07  0.0000000E+00 -0.3911039E-03  0.2600272E-01  0.3345648E+11              Line 10(121) : nodal depth, y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
    0                                                                                                   Line 11: Num. points on Ytop vs. Length curve for LRFD load case 2
  0.8750000E+04  0.4862992E+00  0.1131863E+07 -0.1496892E+05 -0.4023579E-02                             Line 13: TopV(lbs), TopY(in), Max Moment(in-lbs), Max Shear(lbs), Rotation(rad)
  0.1120000E+05  0.5302658E+00  0.1245439E+07 -0.1607079E+05 -0.4498241E-02                             Line 13: TopV(lbs), TopY(in), Max Moment(in-lbs), Max Shear(lbs), Rotation(rad)
   20                                                                                                   Line 14: Number of stiffness matrix K-values computed
  0.3703248E+05  0.3032901E+07  0.7053806E+05  0.7447204E+08  0.5590563E+07  0.6065803E+10  0.5250000E+00  0.5000000E-03  Line 15: V, M, K22, K23, K32, K33, ytop, theta
  0.4200476E+05  0.3586458E+07  0.6615916E+05  0.1561822E+08  0.5081435E+07  0.1329256E+10  0.6349047E+00  0.2698093E-02  Line 15: V, M, K22, K23, K32, K33, ytop, theta
  0.4453577E+05  0.3811738E+07  0.6369581E+05  0.1110258E+08  0.4817946E+07  0.9567867E+09  0.6991948E+00  0.3983895E-02  Line 15: V, M, K22, K23, K32, K33, ytop, theta
  0.4618551E+05  0.3924519E+07  0.6200984E+05  0.9255407E+07  0.4644912E+07  0.8015461E+09  0.7448093E+00  0.4896186E-02  Line 15: V, M, K22, K23, K32, K33, ytop, theta
  0.4738556E+05  0.3971324E+07  0.6073586E+05  0.8172023E+07  0.4519190E+07  0.7086823E+09  0.7801907E+00  0.5603814E-02  Line 15: V, M, K22, K23, K32, K33, ytop, theta
  0.4833514E+05  0.3976882E+07  0.5973944E+05  0.7422690E+07  0.4421463E+07  0.6433014E+09  0.8090994E+00  0.6181988E-02  Line 15: V, M, K22, K23, K32, K33, ytop, theta
  0.4911498E+05  0.3978245E+07  0.5892326E+05  0.6885954E+07  0.4341928E+07  0.5963646E+09  0.8335414E+00  0.6670827E-02  Line 15: V, M, K22, K23, K32, K33, ytop, theta
  0.4977460E+05  0.3978109E+07  0.5823539E+05  0.6479048E+07  0.4275489E+07  0.5607489E+09  0.8547140E+00  0.7094279E-02  Line 15: V, M, K22, K23, K32, K33, ytop, theta
  0.5034545E+05  0.3978089E+07  0.5764376E+05  0.6158558E+07  0.4218545E+07  0.5326996E+09  0.8733895E+00  0.7467790E-02  Line 15: V, M, K22, K23, K32, K33, ytop, theta
  0.5084569E+05  0.3978060E+07  0.5712387E+05  0.5897855E+07  0.4168829E+07  0.5098831E+09  0.8900953E+00  0.7801907E-02  Line 15: V, M, K22, K23, K32, K33, ytop, theta
  0.5128999E+05  0.3978001E+07  0.5666102E+05  0.5680497E+07  0.4124612E+07  0.4908596E+09  0.9052076E+00  0.8104153E-02  Line 15: V, M, K22, K23, K32, K33, ytop, theta
  0.5168783E+05  0.3978008E+07  0.5624331E+05  0.5495822E+07  0.4084957E+07  0.4746980E+09  0.9190041E+00  0.8380081E-02  Line 15: V, M, K22, K23, K32, K33, ytop, theta
  0.5205045E+05  0.3978008E+07  0.5586637E+05  0.5336354E+07  0.4049122E+07  0.4607423E+09  0.9316955E+00  0.8633911E-02  Line 15: V, M, K22, K23, K32, K33, ytop, theta
  0.5238063E+05  0.3978006E+07  0.5552054E+05  0.5196842E+07  0.4016336E+07  0.4485333E+09  0.9434460E+00  0.8868920E-02  Line 15: V, M, K22, K23, K32, K33, ytop, theta
  0.5268373E+05  0.3977927E+07  0.5520173E+05  0.5073362E+07  0.3986248E+07  0.4377260E+09  0.9543854E+00  0.9087709E-02  Line 15: V, M, K22, K23, K32, K33, ytop, theta
  0.5296390E+05  0.3977921E+07  0.5490657E+05  0.4963188E+07  0.3958405E+07  0.4280846E+09  0.9646186E+00  0.9292372E-02  Line 15: V, M, K22, K23, K32, K33, ytop, theta
  0.5322394E+05  0.3977915E+07  0.5463174E+05  0.4864025E+07  0.3932602E+07  0.4194068E+09  0.9742312E+00  0.9484624E-02  Line 15: V, M, K22, K23, K32, K33, ytop, theta
  0.5346410E+05  0.3977910E+07  0.5437244E+05  0.4774144E+07  0.3908515E+07  0.4115413E+09  0.9832942E+00  0.9665883E-02  Line 15: V, M, K22, K23, K32, K33, ytop, theta
  0.5368819E+05  0.3977904E+07  0.5412842E+05  0.4692171E+07  0.3886029E+07  0.4043679E+09  0.9918670E+00  0.9837340E-02  Line 15: V, M, K22, K23, K32, K33, ytop, theta
  0.5389648E+05  0.3977899E+07  0.5389648E+05  0.4617001E+07  0.3864462E+07  0.3977899E+09  0.1000000E+01  0.1000000E-01  Line 15: V, M, K22, K23, K32, K33, ytop, theta
   10   10    2                                                                                         Line 16: # free-head pushover steps computed, # fixed-head pushover steps computed, pushover BC type
    1    4  0.1000000E-01 -0.6725172E+04  0.2789201E+06  0.7056928E+04  0.6300000E+02  0.1170000E+03    Line 17: point#, BC#, Top Y(in), Top M(in-lb), Mmax(in-lb), Vmax(lb), X Mmax(ft), X Vmax(ft
    2    4  0.6090497E+00  0.1545451E+05  0.1414531E+07  0.1784287E+05  0.1305000E+03  0.1890000E+03    Line 17: point#, BC#, Top Y(in), Top M(in-lb), Mmax(in-lb), Vmax(lb), X Mmax(ft), X Vmax(ft
    3    4  0.9594713E+00  0.2301988E+05  0.2003941E+07  0.2379320E+05  0.1305000E+03  0.1935000E+03    Line 17: point#, BC#, Top Y(in), Top M(in-lb), Mmax(in-lb), Vmax(lb), X Mmax(ft), X Vmax(ft
    4    4  0.1208099E+01  0.2652840E+05  0.2269856E+07  0.2652840E+05  0.1260000E+03  0.0000000E+00    Line 17: point#, BC#, Top Y(in), Top M(in-lb), Mmax(in-lb), Vmax(lb), X Mmax(ft), X Vmax(ft
    5    4  0.1400950E+01  0.2877329E+05  0.2438378E+07  0.2877329E+05  0.1260000E+03  0.0000000E+00    Line 17: point#, BC#, Top Y(in), Top M(in-lb), Mmax(in-lb), Vmax(lb), X Mmax(ft), X Vmax(ft
    6    4  0.1558521E+01  0.3026473E+05  0.2556941E+07  0.3026473E+05  0.1260000E+03  0.0000000E+00    Line 17: point#, BC#, Top Y(in), Top M(in-lb), Mmax(in-lb), Vmax(lb), X Mmax(ft), X Vmax(ft
    7    4  0.1691745E+01  0.3133160E+05  0.2646953E+07  0.3133160E+05  0.1260000E+03  0.0000000E+00    Line 17: point#, BC#, Top Y(in), Top M(in-lb), Mmax(in-lb), Vmax(lb), X Mmax(ft), X Vmax(ft
    8    4  0.1807149E+01  0.3213558E+05  0.2718350E+07  0.3213558E+05  0.1260000E+03  0.0000000E+00    Line 17: point#, BC#, Top Y(in), Top M(in-lb), Mmax(in-lb), Vmax(lb), X Mmax(ft), X Vmax(ft
    9    4  0.1908943E+01  0.3277493E+05  0.2778022E+07  0.3277493E+05  0.1215000E+03  0.0000000E+00    Line 17: point#, BC#, Top Y(in), Top M(in-lb), Mmax(in-lb), Vmax(lb), X Mmax(ft), X Vmax(ft
   10    4  0.2000000E+01  0.3329388E+05  0.2828785E+07  0.3329388E+05  0.1215000E+03  0.0000000E+00    Line 17: point#, BC#, Top Y(in), Top M(in-lb), Mmax(in-lb), Vmax(lb), X Mmax(ft), X Vmax(ft
   11    5  0.5100000E+00  0.3565699E+05  0.2756796E+07  0.3565699E+05  0.0000000E+00  0.0000000E+00    Line 17: point#, BC#, Top Y(in), Top M(in-lb), Mmax(in-lb), Vmax(lb), X Mmax(ft), X Vmax(ft
   12    5  0.1109050E+01  0.5487514E+05  0.3729515E+07  0.5487514E+05  0.0000000E+00  0.0000000E+00    Line 17: point#, BC#, Top Y(in), Top M(in-lb), Mmax(in-lb), Vmax(lb), X Mmax(ft), X Vmax(ft
   13    5  0.1459471E+01  0.5940053E+05  0.3782956E+07  0.5940053E+05  0.0000000E+00  0.0000000E+00    Line 17: point#, BC#, Top Y(in), Top M(in-lb), Mmax(in-lb), Vmax(lb), X Mmax(ft), X Vmax(ft
   14    5  0.1708099E+01  0.6128909E+05  0.3783678E+07  0.6128909E+05  0.0000000E+00  0.0000000E+00    Line 17: point#, BC#, Top Y(in), Top M(in-lb), Mmax(in-lb), Vmax(lb), X Mmax(ft), X Vmax(ft
   15    5  0.1900950E+01  0.6239491E+05  0.3783641E+07  0.6239491E+05  0.0000000E+00  0.0000000E+00    Line 17: point#, BC#, Top Y(in), Top M(in-lb), Mmax(in-lb), Vmax(lb), X Mmax(ft), X Vmax(ft
   16    5  0.2058521E+01  0.6313569E+05  0.3783590E+07  0.6313569E+05  0.0000000E+00  0.0000000E+00    Line 17: point#, BC#, Top Y(in), Top M(in-lb), Mmax(in-lb), Vmax(lb), X Mmax(ft), X Vmax(ft
   17    5  0.2191745E+01  0.6367784E+05  0.3783581E+07  0.6367784E+05  0.0000000E+00  0.0000000E+00    Line 17: point#, BC#, Top Y(in), Top M(in-lb), Mmax(in-lb), Vmax(lb), X Mmax(ft), X Vmax(ft
   18    5  0.2307149E+01  0.6409959E+05  0.3783570E+07  0.6409959E+05  0.0000000E+00  0.0000000E+00    Line 17: point#, BC#, Top Y(in), Top M(in-lb), Mmax(in-lb), Vmax(lb), X Mmax(ft), X Vmax(ft
   19    5  0.2408943E+01  0.6443419E+05  0.3783561E+07  0.6443419E+05  0.0000000E+00  0.0000000E+00    Line 17: point#, BC#, Top Y(in), Top M(in-lb), Mmax(in-lb), Vmax(lb), X Mmax(ft), X Vmax(ft
   20    5  0.2500000E+01  0.6471702E+05  0.3783552E+07  0.6471702E+05  0.0000000E+00  0.0000000E+00    Line 17: point#, BC#, Top Y(in), Top M(in-lb), Mmax(in-lb), Vmax(lb), X Mmax(ft), X Vmax(ft
   10  0.5000000E+06  0.4395584E-06  0.5628686E-07                                                      Line 17a: Num. Buckling points, Buckling capacity (lbs), a slope, b intercept
  0.0000000E+00  0.2777540E+00  0.7009868E+06 -0.9977401E+04                                            Line 18: axial thrust (lbs), Ytop (in), Max Moment (in-lb), Max Shear(lbs)
  0.5555556E+05  0.2808025E+00  0.7080437E+06 -0.1007992E+05                                            Line 18: axial thrust (lbs), Ytop (in), Max Moment (in-lb), Max Shear(lbs)
  0.1111111E+06  0.2839147E+00  0.7152169E+06 -0.1018294E+05                                            Line 18: axial thrust (lbs), Ytop (in), Max Moment (in-lb), Max Shear(lbs)
  0.1666667E+06  0.2877755E+00  0.7211750E+06 -0.1028001E+05                                            Line 18: axial thrust (lbs), Ytop (in), Max Moment (in-lb), Max Shear(lbs)
  0.2222222E+06  0.2933572E+00  0.7243529E+06 -0.1036261E+05                                            Line 18: axial thrust (lbs), Ytop (in), Max Moment (in-lb), Max Shear(lbs)
  0.2777778E+06  0.2968291E+00  0.7321641E+06 -0.1047270E+05                                            Line 18: axial thrust (lbs), Ytop (in), Max Moment (in-lb), Max Shear(lbs)
  0.3333333E+06  0.3003840E+00  0.7402010E+06 -0.1058561E+05                                            Line 18: axial thrust (lbs), Ytop (in), Max Moment (in-lb), Max Shear(lbs)
  0.3888889E+06  0.3040205E+00  0.7487588E+06 -0.1070052E+05                                            Line 18: axial thrust (lbs), Ytop (in), Max Moment (in-lb), Max Shear(lbs)
  0.4444444E+06  0.3077418E+00  0.7575082E+06 -0.1081726E+05                                            Line 18: axial thrust (lbs), Ytop (in), Max Moment (in-lb), Max Shear(lbs)
  0.5000000E+06  0.3115359E+00  0.7664347E+06 -0.1093570E+05                                            Line 18: axial thrust (lbs), Ytop (in), Max Moment (in-lb), Max Shear(lbs)
