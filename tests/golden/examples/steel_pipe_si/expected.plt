    3    2    0
    1                                                                                                   Line 2 : Total number of sections
    1                                                                                                   Line 3a : Number of axial thrusts for conventional analysis
   92            0.5000000E+03  0.1543108E+04                                                           Line 4acd : Num. M-EI-Crv Points, Axial Thrust Load (kN), Nom. Moment Cap. (kN-m), Section 1
  0.2464290E+02  0.2126494E+06  0.1158851E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=1
  0.4928579E+02  0.2126494E+06  0.2317701E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=2
  0.7392869E+02  0.2126494E+06  0.3476552E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=3
  0.9857158E+02  0.2126494E+06  0.4635403E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=4
  0.1232145E+03  0.2126494E+06  0.5794253E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=5
  0.1478574E+03  0.2126494E+06  0.6953104E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=6
  0.1725003E+03  0.2126494E+06  0.8111955E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=7
  0.1971432E+03  0.2126494E+06  0.9270805E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=8
  0.2217861E+03  0.2126494E+06  0.1042966E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=9
  0.2464290E+03  0.2126494E+06  0.1158851E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=10
  0.2710718E+03  0.2126494E+06  0.1274736E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=11
  0.2957147E+03  0.2126494E+06  0.1390621E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=12
  0.3203576E+03  0.2126494E+06  0.1506506E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=13
  0.3450005E+03  0.2126494E+06  0.1622391E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=14
  0.3696434E+03  0.2126494E+06  0.1738276E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=15
  0.3942863E+03  0.2126494E+06  0.1854161E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=16
  0.4189292E+03  0.2126494E+06  0.1970046E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=17
  0.4435721E+03  0.2126494E+06  0.2085931E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=18
  0.4682150E+03  0.2126494E+06  0.2201816E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=19
  0.4928579E+03  0.2126494E+06  0.2317701E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=20
  0.5175008E+03  0.2126494E+06  0.2433586E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=21
  0.5421437E+03  0.2126494E+06  0.2549471E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=22
  0.5667866E+03  0.2126494E+06  0.2665357E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=23
  0.5914295E+03  0.2126494E+06  0.2781242E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=24
  0.6160724E+03  0.2126494E+06  0.2897127E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=25
  0.6407153E+03  0.2126494E+06  0.3013012E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=26
  0.6653582E+03  0.2126494E+06  0.3128897E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=27
  0.6900011E+03  0.2126494E+06  0.3244782E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=28
  0.7146440E+03  0.2126494E+06  0.3360667E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=29
  0.7392869E+03  0.2126494E+06  0.3476552E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=30
  0.7639297E+03  0.2126494E+06  0.3592437E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=31
  0.7885726E+03  0.2126494E+06  0.3708322E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=32
  0.8132155E+03  0.2126494E+06  0.3824207E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=33
  0.8378584E+03  0.2126494E+06  0.3940092E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=34
  0.8625013E+03  0.2126494E+06  0.4055977E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=35
  0.8871442E+03  0.2126494E+06  0.4171862E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=36
  0.9117871E+03  0.2126494E+06  0.4287747E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=37
  0.9364300E+03  0.2126494E+06  0.4403633E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=38
  0.9610729E+03  0.2126494E+06  0.4519518E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=39
  0.1010359E+04  0.2126494E+06  0.4751288E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=40
  0.1059644E+04  0.2126494E+06  0.4983058E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=41
  0.1108930E+04  0.2126494E+06  0.5214828E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=42
  0.1157469E+04  0.2125122E+06  0.5446598E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=43
  0.1199730E+04  0.2112807E+06  0.5678368E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=44
  0.1236406E+04  0.2092009E+06  0.5910138E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=45
  0.1269413E+04  0.2066806E+06  0.6141909E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=46
  0.1297485E+04  0.2035693E+06  0.6373679E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=47
  0.1320491E+04  0.1999093E+06  0.6605449E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=48
  0.1339826E+04  0.1959606E+06  0.6837219E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=49
  0.1356423E+04  0.1918835E+06  0.7068989E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=50
  0.1371067E+04  0.1877979E+06  0.7300759E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=51
  0.1384033E+04  0.1837407E+06  0.7532529E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=52
  0.1395523E+04  0.1797359E+06  0.7764299E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=53
  0.1405828E+04  0.1758149E+06  0.7996070E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=54
  0.1415109E+04  0.1719904E+06  0.8227840E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=55
  0.1423509E+04  0.1682712E+06  0.8459610E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=56
  0.1431149E+04  0.1646630E+06  0.8691380E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=57
  0.1438138E+04  0.1611693E+06  0.8923150E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=58
  0.1444539E+04  0.1577883E+06  0.9154920E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=59
  0.1450418E+04  0.1545185E+06  0.9386690E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=60
  0.1455779E+04  0.1513526E+06  0.9618461E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=61
  0.1460777E+04  0.1482988E+06  0.9850231E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=62
  0.1465429E+04  0.1453510E+06  0.1008200E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=63
  0.1469656E+04  0.1424945E+06  0.1031377E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=64
  0.1473668E+04  0.1397433E+06  0.1054554E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=65
  0.1477359E+04  0.1370805E+06  0.1077731E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=66
  0.1480801E+04  0.1345072E+06  0.1100908E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=67
  0.1484060E+04  0.1320238E+06  0.1124085E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=68
  0.1487045E+04  0.1296169E+06  0.1147262E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=69
  0.1489913E+04  0.1272952E+06  0.1170439E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=70
  0.1492543E+04  0.1250438E+06  0.1193616E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=71
  0.1495054E+04  0.1228684E+06  0.1216793E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=72
  0.1497418E+04  0.1207624E+06  0.1239970E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=73
  0.1499606E+04  0.1187198E+06  0.1263147E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=74
  0.1501782E+04  0.1167499E+06  0.1286324E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=75
  0.1503678E+04  0.1148283E+06  0.1309501E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=76
  0.1505574E+04  0.1129735E+06  0.1332678E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=77
  0.1507365E+04  0.1111745E+06  0.1355855E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=78
  0.1508998E+04  0.1094244E+06  0.1379032E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=79
  0.1514941E+04  0.1029354E+06  0.1471740E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=80
  0.1519838E+04  0.9714847E+05  0.1564448E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=81
  0.1523885E+04  0.9195785E+05  0.1657156E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=82
  0.1527265E+04  0.8727904E+05  0.1749865E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=83
  0.1530126E+04  0.8304291E+05  0.1842573E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=84
  0.1532602E+04  0.7919276E+05  0.1935281E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=85
  0.1534789E+04  0.7568033E+05  0.2027989E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=86
  0.1536608E+04  0.7245767E+05  0.2120697E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=87
  0.1538255E+04  0.6949724E+05  0.2213405E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=88
  0.1539680E+04  0.6676516E+05  0.2306113E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=89
  0.1540960E+04  0.6423824E+05  0.2398821E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=90
  0.1542066E+04  0.6189234E+05  0.2491529E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=91
  0.1543108E+04  0.5971232E+05  0.2584237E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=92
    0                                                                                                   Line 6 : number of output p-y curves
    2  201    2                                                                                         Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI
  0.0000000E+00  0.1540550E-01 -0.4795544E-09  0.1500000E+03  0.0000000E+00  0.2126494E+06              Line 10(  1) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1000000E+00  0.1488120E-01  0.1526215E+02  0.1499279E+03 -0.1442581E+01  0.2126494E+06              Line 10(  2) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2000000E+00  0.1435761E-01  0.3050952E+02  0.1496809E+03 -0.3497045E+01  0.2126494E+06              Line 10(  3) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3000000E+00  0.1383545E-01  0.4572120E+02  0.1491936E+03 -0.6249622E+01  0.2126494E+06              Line 10(  4) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4000000E+00  0.1331545E-01  0.6086931E+02  0.1484046E+03 -0.9530307E+01  0.2126494E+06              Line 10(  5) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5000000E+00  0.1279831E-01  0.7592069E+02  0.1472549E+03 -0.1346261E+02  0.2126494E+06              Line 10(  6) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6000000E+00  0.1228474E-01  0.9083565E+02  0.1456771E+03 -0.1809309E+02  0.2126494E+06              Line 10(  7) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7000000E+00  0.1177544E-01  0.1055675E+03  0.1436316E+03 -0.2281831E+02  0.2126494E+06              Line 10(  8) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8000000E+00  0.1127110E-01  0.1200688E+03  0.1410930E+03 -0.2795333E+02  0.2126494E+06              Line 10(  9) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9000000E+00  0.1077242E-01  0.1342877E+03  0.1380176E+03 -0.3355373E+02  0.2126494E+06              Line 10( 10) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1000000E+01  0.1028004E-01  0.1481678E+03  0.1344037E+03 -0.3872455E+02  0.2126494E+06              Line 10( 11) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1100000E+01  0.9794636E-02  0.1616573E+03  0.1302707E+03 -0.4393623E+02  0.2126494E+06              Line 10( 12) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1200000E+01  0.9316832E-02  0.1747036E+03  0.1256088E+03 -0.4930099E+02  0.2126494E+06              Line 10( 13) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1300000E+01  0.8847243E-02  0.1872527E+03  0.1204165E+03 -0.5454436E+02  0.2126494E+06              Line 10( 14) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1400000E+01  0.8386460E-02  0.1992521E+03  0.1147042E+03 -0.5970213E+02  0.2126494E+06              Line 10( 15) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1500000E+01  0.7935048E-02  0.2106497E+03  0.1084801E+03 -0.6478043E+02  0.2126494E+06              Line 10( 16) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1600000E+01  0.7493541E-02  0.2213945E+03  0.1017868E+03 -0.6908545E+02  0.2126494E+06              Line 10( 17) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1700000E+01  0.7062445E-02  0.2314433E+03  0.9469416E+02 -0.7276720E+02  0.2126494E+06              Line 10( 18) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1800000E+01  0.6642233E-02  0.2407590E+03  0.8725935E+02 -0.7592909E+02  0.2126494E+06              Line 10( 19) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1900000E+01  0.6233343E-02  0.2493098E+03  0.7955877E+02 -0.7808247E+02  0.2126494E+06              Line 10( 20) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2000000E+01  0.5836178E-02  0.2570738E+03  0.7169337E+02 -0.7922560E+02  0.2126494E+06              Line 10( 21) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2100000E+01  0.5451101E-02  0.2640396E+03  0.6376109E+02 -0.7941990E+02  0.2126494E+06              Line 10( 22) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2200000E+01  0.5078441E-02  0.2702049E+03  0.5586045E+02 -0.7859292E+02  0.2126494E+06              Line 10( 23) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2300000E+01  0.4718487E-02  0.2755780E+03  0.4809615E+02 -0.7669323E+02  0.2126494E+06              Line 10( 24) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2400000E+01  0.4371493E-02  0.2801776E+03  0.4057661E+02 -0.7369741E+02  0.2126494E+06              Line 10( 25) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2500000E+01  0.4037674E-02  0.2840337E+03  0.3320401E+02 -0.7375468E+02  0.2126494E+06              Line 10( 26) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2600000E+01  0.3717212E-02  0.2871455E+03  0.2570517E+02 -0.7622218E+02  0.2126494E+06              Line 10( 27) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2700000E+01  0.3410253E-02  0.2894884E+03  0.1796859E+02 -0.7850927E+02  0.2126494E+06              Line 10( 28) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2800000E+01  0.3116908E-02  0.2910394E+03  0.1001305E+02 -0.8060151E+02  0.2126494E+06              Line 10( 29) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2900000E+01  0.2837249E-02  0.2917775E+03  0.1858773E+01 -0.8248410E+02  0.2126494E+06              Line 10( 30) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3000000E+01  0.2571312E-02  0.2916840E+03 -0.6472512E+01 -0.8414160E+02  0.2126494E+06              Line 10( 31) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3100000E+01  0.2319090E-02  0.2907421E+03 -0.1494243E+02 -0.8525669E+02  0.2126494E+06              Line 10( 32) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3200000E+01  0.2080542E-02  0.2889409E+03 -0.2349207E+02 -0.8573612E+02  0.2126494E+06              Line 10( 33) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3300000E+01  0.1855580E-02  0.2862755E+03 -0.3207061E+02 -0.8583472E+02  0.2126494E+06              Line 10( 34) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3400000E+01  0.1644082E-02  0.2827450E+03 -0.4063885E+02 -0.8553015E+02  0.2126494E+06              Line 10( 35) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3500000E+01  0.1445879E-02  0.2783525E+03 -0.4915529E+02 -0.8479861E+02  0.2126494E+06              Line 10( 36) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3600000E+01  0.1260766E-02  0.2731056E+03 -0.5757592E+02 -0.8361395E+02  0.2126494E+06              Line 10( 37) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3700000E+01  0.1088497E-02  0.2670161E+03 -0.6585394E+02 -0.8194641E+02  0.2126494E+06              Line 10( 38) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3800000E+01  0.9287835E-03  0.2601008E+03 -0.7393930E+02 -0.7976076E+02  0.2126494E+06              Line 10( 39) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3900000E+01  0.7813018E-03  0.2523818E+03 -0.8164477E+02 -0.7434868E+02  0.2126494E+06              Line 10( 40) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4000000E+01  0.6456885E-03  0.2439134E+03 -0.8851316E+02 -0.6301920E+02  0.2126494E+06              Line 10( 41) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4100000E+01  0.5215454E-03  0.2348090E+03 -0.9427289E+02 -0.5217541E+02  0.2126494E+06              Line 10( 42) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4200000E+01  0.4084445E-03  0.2251774E+03 -0.9897453E+02 -0.4185739E+02  0.2126494E+06              Line 10( 43) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4300000E+01  0.3059326E-03  0.2151219E+03 -0.1026723E+03 -0.3209845E+02  0.2126494E+06              Line 10( 44) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4400000E+01  0.2135370E-03  0.2047404E+03 -0.1054235E+03 -0.2292534E+02  0.2126494E+06              Line 10( 45) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4500000E+01  0.1307695E-03  0.1941248E+03 -0.1072877E+03 -0.1435850E+02  0.2126494E+06              Line 10( 46) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4600000E+01  0.5713090E-04  0.1833611E+03 -0.1083262E+03 -0.6412372E+01  0.2126494E+06              Line 10( 47) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4700000E+01 -0.7885044E-05  0.1725289E+03 -0.1086017E+03  0.9042569E+00  0.2126494E+06              Line 10( 48) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4800000E+01 -0.6478769E-04  0.1617017E+03 -0.1081770E+03  0.7587934E+01  0.2126494E+06              Line 10( 49) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4900000E+01 -0.1140862E-03  0.1509466E+03 -0.1071156E+03  0.1364014E+02  0.2126494E+06              Line 10( 50) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5000000E+01 -0.1562863E-03  0.1403243E+03 -0.1054803E+03  0.1906693E+02  0.2126494E+06              Line 10( 51) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5100000E+01 -0.1918876E-03  0.1298894E+03 -0.1033330E+03  0.2387849E+02  0.2126494E+06              Line 10( 52) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5200000E+01 -0.2213807E-03  0.1196903E+03 -0.1007347E+03  0.2808878E+02  0.2126494E+06              Line 10( 53) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5300000E+01 -0.2452453E-03  0.1097692E+03 -0.9774446E+02  0.3171512E+02  0.2126494E+06              Line 10( 54) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5400000E+01 -0.2639479E-03  0.1001627E+03 -0.9441981E+02  0.3477778E+02  0.2126494E+06              Line 10( 55) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5500000E+01 -0.2779403E-03  0.9090157E+02 -0.9081594E+02  0.3729959E+02  0.2126494E+06              Line 10( 56) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5600000E+01 -0.2876580E-03  0.8201133E+02 -0.8698568E+02  0.3930559E+02  0.2126494E+06              Line 10( 57) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5700000E+01 -0.2935190E-03  0.7351222E+02 -0.8297927E+02  0.4082262E+02  0.2126494E+06              Line 10( 58) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5800000E+01 -0.2959231E-03  0.6541961E+02 -0.7884419E+02  0.4187903E+02  0.2126494E+06              Line 10( 59) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5900000E+01 -0.2952507E-03  0.5774425E+02 -0.7462502E+02  0.4250429E+02  0.2126494E+06              Line 10( 60) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6000000E+01 -0.2918629E-03  0.5049257E+02 -0.7036337E+02  0.4272873E+02  0.2126494E+06              Line 10( 61) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6100000E+01 -0.2861007E-03  0.4366700E+02 -0.6609778E+02  0.4258322E+02  0.2126494E+06              Line 10( 62) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6200000E+01 -0.2782849E-03  0.3726623E+02 -0.6186367E+02  0.4209894E+02  0.2126494E+06              Line 10( 63) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6300000E+01 -0.2687167E-03  0.3128557E+02 -0.5769336E+02  0.4130713E+02  0.2126494E+06              Line 10( 64) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6400000E+01 -0.2576773E-03  0.2571725E+02 -0.5361606E+02  0.4023889E+02  0.2126494E+06              Line 10( 65) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6500000E+01 -0.2454285E-03  0.2055071E+02 -0.4965787E+02  0.3892496E+02  0.2126494E+06              Line 10( 66) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6600000E+01 -0.2322133E-03  0.1577294E+02 -0.4584184E+02  0.3739562E+02  0.2126494E+06              Line 10( 67) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6700000E+01 -0.2182563E-03  0.1136876E+02 -0.4218803E+02  0.3568054E+02  0.2126494E+06              Line 10( 68) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6800000E+01 -0.2037647E-03  0.7321113E+01 -0.3871357E+02  0.3380864E+02  0.2126494E+06              Line 10( 69) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6900000E+01 -0.1889289E-03  0.3611381E+01 -0.3543274E+02  0.3180807E+02  0.2126494E+06              Line 10( 70) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7000000E+01 -0.1739232E-03  0.2196450E+00 -0.3235703E+02  0.2970608E+02  0.2126494E+06              Line 10( 71) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7100000E+01 -0.1589072E-03 -0.2875036E+01 -0.2949527E+02  0.2752908E+02  0.2126494E+06              Line 10( 72) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7200000E+01 -0.1440264E-03 -0.5694358E+01 -0.2685369E+02  0.2530255E+02  0.2126494E+06              Line 10( 73) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7300000E+01 -0.1294133E-03 -0.8260521E+01 -0.2443601E+02  0.2305110E+02  0.2126494E+06              Line 10( 74) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7400000E+01 -0.1151888E-03 -0.1059598E+02 -0.2224353E+02  0.2079848E+02  0.2126494E+06              Line 10( 75) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7500000E+01 -0.1014625E-03 -0.1272320E+02 -0.2027522E+02  0.1856763E+02  0.2126494E+06              Line 10( 76) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7600000E+01 -0.8833449E-04 -0.1466445E+02 -0.1852781E+02  0.1638075E+02  0.2126494E+06              Line 10( 77) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7700000E+01 -0.7589612E-04 -0.1644155E+02 -0.1699580E+02  0.1425936E+02  0.2126494E+06              Line 10( 78) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7800000E+01 -0.6423093E-04 -0.1807566E+02 -0.1567161E+02  0.1222443E+02  0.2126494E+06              Line 10( 79) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7900000E+01 -0.5341576E-04 -0.1958711E+02 -0.1454557E+02  0.1029642E+02  0.2126494E+06              Line 10( 80) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8000000E+01 -0.4352169E-04 -0.2099513E+02 -0.1093310E+02  0.6195302E+02  0.2126494E+06              Line 10( 81) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8100000E+01 -0.3461493E-04 -0.2178313E+02 -0.4900658E+01  0.5869572E+02  0.2126494E+06              Line 10( 82) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8200000E+01 -0.2673254E-04 -0.2198366E+02  0.7942092E+00  0.5520163E+02  0.2126494E+06              Line 10( 83) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8300000E+01 -0.1988395E-04 -0.2163165E+02  0.6125786E+01  0.5142990E+02  0.2126494E+06              Line 10( 84) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8400000E+01 -0.1405260E-04 -0.2076484E+02  0.1106263E+02  0.4730693E+02  0.2126494E+06              Line 10( 85) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8500000E+01 -0.9197731E-05 -0.1942447E+02  0.1553100E+02  0.4206045E+02  0.2126494E+06              Line 10( 86) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8600000E+01 -0.5256315E-05 -0.1766304E+02  0.1883969E+02  0.2411350E+02  0.2126494E+06              Line 10( 87) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8700000E+01 -0.2145517E-05 -0.1566006E+02  0.2053907E+02  0.9873995E+01  0.2126494E+06              Line 10( 88) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8800000E+01  0.2288551E-06 -0.1355797E+02  0.2097994E+02 -0.1056574E+01  0.2126494E+06              Line 10( 89) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8900000E+01  0.1965654E-05 -0.1146612E+02  0.2047192E+02 -0.9103780E+01  0.2126494E+06              Line 10( 90) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9000000E+01  0.3163249E-05 -0.9465050E+01  0.1928190E+02 -0.1469670E+02  0.2126494E+06              Line 10( 91) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9100000E+01  0.3915744E-05 -0.7610720E+01  0.1763455E+02 -0.1825027E+02  0.2126494E+06              Line 10( 92) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9200000E+01  0.4310338E-05 -0.5938714E+01  0.1571441E+02 -0.2015261E+02  0.2126494E+06              Line 10( 93) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9300000E+01  0.4425660E-05 -0.4468094E+01  0.1366894E+02 -0.2075677E+02  0.2126494E+06              Line 10( 94) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9400000E+01  0.4330867E-05 -0.3204937E+01  0.1161231E+02 -0.2037581E+02  0.2126494E+06              Line 10( 95) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9500000E+01  0.4085359E-05 -0.2145462E+01  0.9629476E+01 -0.1928081E+02  0.2126494E+06              Line 10( 96) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9600000E+01  0.3738959E-05 -0.1278746E+01  0.7780386E+01 -0.1770099E+02  0.2126494E+06              Line 10( 97) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9700000E+01  0.3332425E-05 -0.5890086E+00  0.6104065E+01 -0.1582544E+02  0.2126494E+06              Line 10( 98) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9800000E+01  0.2898193E-05 -0.5751215E-01  0.4622493E+01 -0.1380600E+02  0.2126494E+06              Line 10( 99) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9900000E+01  0.2461256E-05  0.3359257E+00  0.3344150E+01 -0.1176087E+02  0.2126494E+06              Line 10(100) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1000000E+02  0.2040116E-05  0.6117469E+00  0.2267177E+01 -0.9778588E+01  0.2126494E+06              Line 10(101) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1010000E+02  0.1647744E-05  0.7897679E+00  0.1382137E+01 -0.7922215E+01  0.2126494E+06              Line 10(102) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1020000E+02  0.1292511E-05  0.8885481E+00  0.6743574E+00 -0.6233382E+01  0.2126494E+06              Line 10(103) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1030000E+02  0.9790635E-06  0.9249737E+00  0.1258786E+00 -0.4736194E+01  0.2126494E+06              Line 10(104) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1040000E+02  0.7091132E-06  0.9140156E+00 -0.2829714E+00 -0.3440807E+01  0.2126494E+06              Line 10(105) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1050000E+02  0.4821452E-06  0.8686279E+00 -0.5723435E+00 -0.2346635E+01  0.2126494E+06              Line 10(106) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1060000E+02  0.2960250E-06  0.7997534E+00 -0.7619333E+00 -0.1445160E+01  0.2126494E+06              Line 10(107) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1070000E+02  0.1475138E-06  0.7164085E+00 -0.8703079E+00 -0.7223325E+00  0.2126494E+06              Line 10(108) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1080000E+02  0.3269231E-07  0.6258235E+00 -0.9144530E+00 -0.1605698E+00  0.2126494E+06              Line 10(109) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1090000E+02 -0.5269939E-07  0.5336180E+00 -0.9095006E+00  0.2596178E+00  0.2126494E+06              Line 10(110) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1100000E+02 -0.1129973E-06  0.4439962E+00 -0.8686023E+00  0.5583476E+00  0.2126494E+06              Line 10(111) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1110000E+02 -0.1524160E-06  0.3599474E+00 -0.8029154E+00  0.7553908E+00  0.2126494E+06              Line 10(112) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1120000E+02 -0.1749078E-06  0.2834441E+00 -0.7216726E+00  0.8694651E+00  0.2126494E+06              Line 10(113) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1130000E+02 -0.1840705E-06  0.2156287E+00 -0.6323117E+00  0.9177531E+00  0.2126494E+06              Line 10(114) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1140000E+02 -0.1830931E-06  0.1569858E+00 -0.5406437E+00  0.9156075E+00  0.2126494E+06              Line 10(115) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1150000E+02 -0.1747333E-06  0.1074953E+00 -0.4510430E+00  0.8764070E+00  0.2126494E+06              Line 10(116) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1160000E+02 -0.1613184E-06  0.6676635E-01 -0.3666462E+00  0.8115291E+00  0.2126494E+06              Line 10(117) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1170000E+02 -0.1447639E-06  0.3415111E-01 -0.2895492E+00  0.7304108E+00  0.2126494E+06              Line 10(118) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1180000E+02 -0.1266033E-06  0.8839165E-02 -0.2209950E+00  0.6406726E+00  0.2126494E+06              Line 10(119) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1190000E+02 -0.1080271E-06 -0.1006626E-01 -0.1615472E+00  0.5482832E+00  0.2126494E+06              Line 10(120) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1200000E+02 -0.8992421E-07 -0.2348861E-01 -0.1112456E+00  0.4577489E+00  0.2126494E+06              Line 10(121) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1210000E+02 -0.7292592E-07 -0.3233293E-01 -0.6974251E-01  0.3723129E+00  0.2126494E+06              Line 10(122) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1220000E+02 -0.5744812E-07 -0.3745335E-01 -0.3641916E-01  0.2941539E+00  0.2126494E+06              Line 10(123) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1230000E+02 -0.4373158E-07 -0.3963136E-01 -0.1048265E-01  0.2245763E+00  0.2126494E+06              Line 10(124) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1240000E+02 -0.3187874E-07 -0.3956267E-01  0.8955474E-02  0.1641863E+00  0.2126494E+06              Line 10(125) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1250000E+02 -0.2188636E-07 -0.3785119E-01  0.2281733E-01  0.1130508E+00  0.2126494E+06              Line 10(126) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1260000E+02 -0.1367397E-07 -0.3500831E-01  0.3201169E-01  0.7083634E-01  0.2126494E+06              Line 10(127) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1270000E+02 -0.7107862E-08 -0.3145624E-01  0.3739992E-01  0.3692831E-01  0.2126494E+06              Line 10(128) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1280000E+02 -0.2021011E-08 -0.2753415E-01  0.3977286E-01  0.1053041E-01  0.2126494E+06              Line 10(129) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1290000E+02  0.1771026E-08 -0.2350611E-01  0.3983665E-01 -0.9254539E-02  0.2126494E+06              Line 10(130) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1300000E+02  0.4457671E-08 -0.1957006E-01  0.3820588E-01 -0.2336084E-01  0.2126494E+06              Line 10(131) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1310000E+02  0.6224018E-08 -0.1586716E-01  0.3540227E-01 -0.3271141E-01  0.2126494E+06              Line 10(132) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1320000E+02  0.7244201E-08 -0.1249100E-01  0.3185757E-01 -0.3818248E-01  0.2126494E+06              Line 10(133) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1330000E+02  0.7676985E-08 -0.9496370E-02  0.2791947E-01 -0.4057953E-01  0.2126494E+06              Line 10(134) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1340000E+02  0.7663196E-08 -0.6907314E-02  0.2385937E-01 -0.4062246E-01  0.2126494E+06              Line 10(135) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1350000E+02  0.7324584E-08 -0.4724319E-02  0.1988134E-01 -0.3893827E-01  0.2126494E+06              Line 10(136) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1360000E+02  0.6763808E-08 -0.2930597E-02  0.1613145E-01 -0.3605950E-01  0.2126494E+06              Line 10(137) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1370000E+02  0.6065219E-08 -0.1497400E-02  0.1270712E-01 -0.3242702E-01  0.2126494E+06              Line 10(138) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1380000E+02  0.5296213E-08 -0.3884385E-03  0.9665977E-02 -0.2839589E-01  0.2126494E+06              Line 10(139) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1390000E+02  0.4508940E-08  0.4365733E-03  0.7034017E-02 -0.2424329E-01  0.2126494E+06              Line 10(140) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1400000E+02  0.3742198E-08  0.1019142E-02  0.4812976E-02 -0.2017754E-01  0.2126494E+06              Line 10(141) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1410000E+02  0.3023381E-08  0.1399911E-02  0.2986714E-02 -0.1634769E-01  0.2126494E+06              Line 10(142) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1420000E+02  0.2370397E-08  0.1617171E-02  0.1526681E-02 -0.1285298E-01  0.2126494E+06              Line 10(143) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1430000E+02  0.1793461E-08  0.1705862E-02  0.3964340E-03 -0.9751953E-02  0.2126494E+06              Line 10(144) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1440000E+02  0.1296744E-08  0.1696994E-02 -0.4447035E-03 -0.7070798E-02  0.2126494E+06              Line 10(145) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1450000E+02  0.8798303E-09  0.1617378E-02 -0.1038788E-02 -0.4810884E-02  0.2126494E+06              Line 10(146) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1460000E+02  0.5389747E-09  0.1489616E-02 -0.1427098E-02 -0.2955315E-02  0.2126494E+06              Line 10(147) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1470000E+02  0.2681695E-09  0.1332265E-02 -0.1648589E-02 -0.1474523E-02  0.2126494E+06              Line 10(148) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1480000E+02  0.6001494E-10  0.1160137E-02 -0.1738861E-02 -0.3309072E-03  0.2126494E+06              Line 10(149) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1490000E+02 -0.9358326E-10  0.9846735E-03 -0.1729535E-02  0.5174246E-03  0.2126494E+06              Line 10(150) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1500000E+02 -0.2008765E-09  0.8143607E-03 -0.1647978E-02  0.1113724E-02  0.2126494E+06              Line 10(151) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1510000E+02 -0.2698737E-09  0.6551661E-03 -0.1517272E-02  0.1500398E-02  0.2126494E+06              Line 10(152) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1520000E+02 -0.3080613E-09  0.5109600E-03 -0.1356380E-02  0.1717425E-02  0.2126494E+06              Line 10(153) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1530000E+02 -0.3222206E-09  0.3839162E-03 -0.1180444E-02  0.1801302E-02  0.2126494E+06              Line 10(154) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1540000E+02 -0.3183260E-09  0.2748763E-03 -0.1001158E-02  0.1784413E-02  0.2126494E+06              Line 10(155) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1550000E+02 -0.3015051E-09  0.1836741E-03 -0.8272002E-03  0.1694750E-02  0.2126494E+06              Line 10(156) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1560000E+02 -0.2760468E-09  0.1094151E-03 -0.6646682E-03  0.1555891E-02  0.2126494E+06              Line 10(157) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1570000E+02 -0.2454431E-09  0.5071245E-04 -0.5175150E-03  0.1387172E-02  0.2126494E+06              Line 10(158) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1580000E+02 -0.2124547E-09  0.5880315E-05 -0.3879564E-03  0.1204000E-02  0.2126494E+06              Line 10(159) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1590000E+02 -0.1791897E-09 -0.2691196E-04 -0.2768442E-03  0.1018244E-02  0.2126494E+06              Line 10(160) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1600000E+02 -0.1471903E-09 -0.4952115E-04 -0.1839982E-03  0.8386761E-03  0.2126494E+06              Line 10(161) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1610000E+02 -0.1175197E-09 -0.6374243E-04 -0.1084930E-03  0.6714281E-03  0.2126494E+06              Line 10(162) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1620000E+02 -0.9084661E-10 -0.7124792E-04 -0.4889964E-04  0.5204382E-03  0.2126494E+06              Line 10(163) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1630000E+02 -0.6752400E-10 -0.7354735E-04 -0.3484153E-05  0.3878716E-03  0.2126494E+06              Line 10(164) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1640000E+02 -0.4766000E-10 -0.7196634E-04  0.2963470E-04  0.2745055E-03  0.2126494E+06              Line 10(165) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1650000E+02 -0.3118028E-10 -0.6763858E-04  0.5236349E-04  0.1800702E-03  0.2126494E+06              Line 10(166) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1660000E+02 -0.1788132E-10 -0.6150853E-04  0.6654419E-04  0.1035438E-03  0.2126494E+06              Line 10(167) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1670000E+02 -0.7474837E-11 -0.5434160E-04  0.7389137E-04  0.4339971E-04  0.2126494E+06              Line 10(168) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1680000E+02  0.3761890E-12 -0.4673939E-04  0.7595185E-04 -0.2190027E-05  0.2126494E+06              Line 10(169) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1690000E+02  0.6029260E-11 -0.3915798E-04  0.7408267E-04 -0.3519358E-04  0.2126494E+06              Line 10(170) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1700000E+02  0.9840898E-11 -0.3192759E-04  0.6944322E-04 -0.5759544E-04  0.2126494E+06              Line 10(171) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1710000E+02  0.1215112E-10 -0.2527240E-04  0.6299819E-04 -0.7130523E-04  0.2126494E+06              Line 10(172) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1720000E+02  0.1327288E-10 -0.1932966E-04  0.5552821E-04 -0.7809443E-04  0.2126494E+06              Line 10(173) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1730000E+02  0.1348566E-10 -0.1416742E-04  0.4764567E-04 -0.7955626E-04  0.2126494E+06              Line 10(174) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1740000E+02  0.1303220E-10 -0.9800409E-05  0.3981365E-04 -0.7708418E-04  0.2126494E+06              Line 10(175) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1750000E+02  0.1211787E-10 -0.6204008E-05  0.3236619E-04 -0.7186493E-04  0.2126494E+06              Line 10(176) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1760000E+02  0.1091179E-10 -0.3326110E-05  0.2552882E-04 -0.6488254E-04  0.2126494E+06              Line 10(177) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1770000E+02  0.9549294E-11 -0.1096960E-05  0.1943819E-04 -0.5693014E-04  0.2126494E+06              Line 10(178) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1780000E+02  0.8135216E-11  0.5629152E-06  0.1416033E-04 -0.4862695E-04  0.2126494E+06              Line 10(179) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1790000E+02  0.6747610E-11  0.1736507E-05  0.9707069E-05 -0.4043829E-04  0.2126494E+06              Line 10(180) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1800000E+02  0.5441664E-11  0.2505676E-05  0.6050307E-05 -0.3269696E-04  0.2126494E+06              Line 10(181) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1810000E+02  0.4253549E-11  0.2947816E-05  0.3134226E-05 -0.2562465E-04  0.2126494E+06              Line 10(182) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1820000E+02  0.3204058E-11  0.3133640E-05  0.8853716E-06 -0.1935243E-04  0.2126494E+06              Line 10(183) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1830000E+02  0.2301929E-11  0.3125866E-05 -0.7792357E-06 -0.1393971E-04  0.2126494E+06              Line 10(184) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1840000E+02  0.1546796E-11  0.2978621E-05 -0.1945780E-05 -0.9391166E-05  0.2126494E+06              Line 10(185) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1850000E+02  0.9317344E-12  0.2737395E-05 -0.2698915E-05 -0.5671545E-05  0.2126494E+06              Line 10(186) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1860000E+02  0.4454011E-12  0.2439389E-05 -0.3118402E-05 -0.2718199E-05  0.2126494E+06              Line 10(187) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1870000E+02  0.7378196E-13  0.2114144E-05 -0.3276884E-05 -0.4514388E-06  0.2126494E+06              Line 10(188) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1880000E+02 -0.1984180E-12  0.1784334E-05 -0.3238598E-05  0.1217157E-05  0.2126494E+06              Line 10(189) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1890000E+02 -0.3867083E-12  0.1466654E-05 -0.3058826E-05  0.2378283E-05  0.2126494E+06              Line 10(190) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1900000E+02 -0.5060281E-12  0.1172723E-05 -0.2783908E-05  0.3120093E-05  0.2126494E+06              Line 10(191) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1910000E+02 -0.5701997E-12  0.9099643E-06 -0.2451664E-05  0.3524770E-05  0.2126494E+06              Line 10(192) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1920000E+02 -0.5915796E-12  0.6824324E-06 -0.2092112E-05  0.3666282E-05  0.2126494E+06              Line 10(193) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1930000E+02 -0.5808676E-12  0.4915473E-06 -0.1728344E-05  0.3609083E-05  0.2126494E+06              Line 10(194) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1940000E+02 -0.5470402E-12  0.3367415E-06 -0.1377511E-05  0.3407564E-05  0.2126494E+06              Line 10(195) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1950000E+02 -0.4973773E-12  0.2160033E-06 -0.1051829E-05  0.3106089E-05  0.2126494E+06              Line 10(196) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1960000E+02 -0.4375566E-12  0.1263210E-06 -0.7595517E-06  0.2739450E-05  0.2126494E+06              Line 10(197) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1970000E+02 -0.3717957E-12  0.6403018E-07 -0.5058975E-06  0.2333635E-05  0.2126494E+06              Line 10(198) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1980000E+02 -0.3030236E-12  0.2507422E-07 -0.2938763E-06  0.1906788E-05  0.2126494E+06              Line 10(199) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1990000E+02 -0.2330724E-12  0.5185561E-08 -0.1250208E-06  0.1470322E-05  0.2126494E+06              Line 10(200) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2000000E+02 -0.1628774E-12  0.0000000E+00  0.0000000E+00  0.1030093E-05  0.2126494E+06              Line 10(201) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
    0                                                                                                   Line 11: Num. points on Ytop vs. Length curve for load case 1
  0.0000000E+00  0.2000000E-01 -0.9961410E+03  0.4614492E+03  0.0000000E+00  0.2126494E+06              Line 10(  1) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1000000E+00  0.1997658E-01 -0.9499925E+03  0.4612863E+03 -0.1628915E+01  0.2126494E+06              Line 10(  2) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2000000E+00  0.1990848E-01 -0.9038380E+03  0.4610075E+03 -0.3946730E+01  0.2126494E+06              Line 10(  3) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3000000E+00  0.1979788E-01 -0.8577017E+03  0.4604580E+03 -0.7042108E+01  0.2126494E+06              Line 10(  4) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4000000E+00  0.1964695E-01 -0.8116156E+03  0.4595650E+03 -0.1081823E+02  0.2126494E+06              Line 10(  5) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5000000E+00  0.1945785E-01 -0.7656186E+03  0.4582545E+03 -0.1539239E+02  0.2126494E+06              Line 10(  6) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6000000E+00  0.1923274E-01 -0.7197576E+03  0.4564438E+03 -0.2082243E+02  0.2126494E+06              Line 10(  7) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7000000E+00  0.1897379E-01 -0.6740879E+03  0.4540812E+03 -0.2642910E+02  0.2126494E+06              Line 10(  8) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8000000E+00  0.1868314E-01 -0.6286666E+03  0.4511314E+03 -0.3256693E+02  0.2126494E+06              Line 10(  9) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9000000E+00  0.1836292E-01 -0.5835561E+03  0.4475381E+03 -0.3929834E+02  0.2126494E+06              Line 10( 10) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1000000E+01  0.1801527E-01 -0.5388250E+03  0.4433062E+03 -0.4534000E+02  0.2126494E+06              Line 10( 11) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1100000E+01  0.1764227E-01 -0.4945346E+03  0.4384728E+03 -0.5132865E+02  0.2126494E+06              Line 10( 12) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1200000E+01  0.1724602E-01 -0.4507458E+03  0.4330350E+03 -0.5742638E+02  0.2126494E+06              Line 10( 13) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1300000E+01  0.1682857E-01 -0.4075207E+03  0.4269734E+03 -0.6380577E+02  0.2126494E+06              Line 10( 14) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1400000E+01  0.1639196E-01 -0.3649241E+03  0.4202687E+03 -0.7028846E+02  0.2126494E+06              Line 10( 15) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1500000E+01  0.1593819E-01 -0.3230218E+03  0.4129152E+03 -0.7678169E+02  0.2126494E+06              Line 10( 16) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1600000E+01  0.1546922E-01 -0.2818797E+03  0.4049231E+03 -0.8306097E+02  0.2126494E+06              Line 10( 17) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1700000E+01  0.1498701E-01 -0.2415616E+03  0.3963157E+03 -0.8908697E+02  0.2126494E+06              Line 10( 18) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1800000E+01  0.1449343E-01 -0.2021287E+03  0.3871197E+03 -0.9483141E+02  0.2126494E+06              Line 10( 19) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1900000E+01  0.1399034E-01 -0.1636393E+03  0.3773635E+03 -0.1002942E+03  0.2126494E+06              Line 10( 20) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2000000E+01  0.1347956E-01 -0.1261491E+03  0.3670843E+03 -0.1052894E+03  0.2126494E+06              Line 10( 21) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2100000E+01  0.1296285E-01 -0.8970872E+02  0.3563363E+03 -0.1096697E+03  0.2126494E+06              Line 10( 22) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2200000E+01  0.1244192E-01 -0.5436297E+02  0.3451865E+03 -0.1133261E+03  0.2126494E+06              Line 10( 23) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2300000E+01  0.1191844E-01 -0.2014921E+02  0.3337129E+03 -0.1161470E+03  0.2126494E+06              Line 10( 24) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2400000E+01  0.1139400E-01  0.1290356E+02  0.3220046E+03 -0.1180187E+03  0.2126494E+06              Line 10( 25) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2500000E+01  0.1087018E-01  0.4477584E+02  0.3100120E+03 -0.1218322E+03  0.2126494E+06              Line 10( 26) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2600000E+01  0.1034845E-01  0.7542875E+02  0.2975518E+03 -0.1273722E+03  0.2126494E+06              Line 10( 27) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2700000E+01  0.9830280E-02  0.1048062E+03  0.2845419E+03 -0.1328272E+03  0.2126494E+06              Line 10( 28) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2800000E+01  0.9317035E-02  0.1328528E+03  0.2709942E+03 -0.1381262E+03  0.2126494E+06              Line 10( 29) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2900000E+01  0.8810036E-02  0.1595151E+03  0.2569255E+03 -0.1432472E+03  0.2126494E+06              Line 10( 30) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3000000E+01  0.8310540E-02  0.1847412E+03  0.2423545E+03 -0.1481735E+03  0.2126494E+06              Line 10( 31) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3100000E+01  0.7819730E-02  0.2084812E+03  0.2273061E+03 -0.1527936E+03  0.2126494E+06              Line 10( 32) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3200000E+01  0.7338725E-02  0.2306883E+03  0.2118158E+03 -0.1570124E+03  0.2126494E+06              Line 10( 33) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3300000E+01  0.6868568E-02  0.2513199E+03  0.1959215E+03 -0.1608738E+03  0.2126494E+06              Line 10( 34) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3400000E+01  0.6410229E-02  0.2703369E+03  0.1796603E+03 -0.1643509E+03  0.2126494E+06              Line 10( 35) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3500000E+01  0.5964604E-02  0.2877039E+03  0.1630718E+03 -0.1674176E+03  0.2126494E+06              Line 10( 36) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3600000E+01  0.5532507E-02  0.3033901E+03  0.1461985E+03 -0.1700486E+03  0.2126494E+06              Line 10( 37) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3700000E+01  0.5114678E-02  0.3173686E+03  0.1290851E+03 -0.1722193E+03  0.2126494E+06              Line 10( 38) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3800000E+01  0.4711774E-02  0.3296175E+03  0.1117789E+03 -0.1739061E+03  0.2126494E+06              Line 10( 39) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3900000E+01  0.4324370E-02  0.3401195E+03  0.9432927E+02 -0.1750858E+03  0.2126494E+06              Line 10( 40) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4000000E+01  0.3952960E-02  0.3488627E+03  0.7678816E+02 -0.1757365E+03  0.2126494E+06              Line 10( 41) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4100000E+01  0.3597956E-02  0.3558404E+03  0.5920950E+02 -0.1758366E+03  0.2126494E+06              Line 10( 42) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4200000E+01  0.3259685E-02  0.3610513E+03  0.4164942E+02 -0.1753651E+03  0.2126494E+06              Line 10( 43) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4300000E+01  0.2938393E-02  0.3645000E+03  0.2416609E+02 -0.1743014E+03  0.2126494E+06              Line 10( 44) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4400000E+01  0.2634242E-02  0.3661972E+03  0.6819773E+01 -0.1726250E+03  0.2126494E+06              Line 10( 45) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4500000E+01  0.2347312E-02  0.3661595E+03 -0.1032722E+02 -0.1703148E+03  0.2126494E+06              Line 10( 46) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4600000E+01  0.2077601E-02  0.3644101E+03 -0.2721041E+02 -0.1673489E+03  0.2126494E+06              Line 10( 47) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4700000E+01  0.1825026E-02  0.3609786E+03 -0.4376300E+02 -0.1637031E+03  0.2126494E+06              Line 10( 48) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4800000E+01  0.1589427E-02  0.3559016E+03 -0.5991566E+02 -0.1593501E+03  0.2126494E+06              Line 10( 49) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4900000E+01  0.1370564E-02  0.3492227E+03 -0.7559603E+02 -0.1542572E+03  0.2126494E+06              Line 10( 50) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5000000E+01  0.1168124E-02  0.3409930E+03 -0.9043444E+02 -0.1425111E+03  0.2126494E+06              Line 10( 51) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5100000E+01  0.9817188E-03  0.3313302E+03 -0.1036683E+03 -0.1221651E+03  0.2126494E+06              Line 10( 52) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5200000E+01  0.8108949E-03  0.3204380E+03 -0.1149208E+03 -0.1028863E+03  0.2126494E+06              Line 10( 53) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5300000E+01  0.6551399E-03  0.3085094E+03 -0.1243013E+03 -0.8472269E+02  0.2126494E+06              Line 10( 54) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5400000E+01  0.5138928E-03  0.2957262E+03 -0.1319229E+03 -0.6771051E+02  0.2126494E+06              Line 10( 55) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5500000E+01  0.3865524E-03  0.2822591E+03 -0.1379022E+03 -0.5187534E+02  0.2126494E+06              Line 10( 56) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5600000E+01  0.2724855E-03  0.2682665E+03 -0.1423576E+03 -0.3723242E+02  0.2126494E+06              Line 10( 57) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5700000E+01  0.1710340E-03  0.2538953E+03 -0.1454086E+03 -0.2378741E+02  0.2126494E+06              Line 10( 58) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5800000E+01  0.8152212E-04  0.2392803E+03 -0.1471748E+03 -0.1153701E+02  0.2126494E+06              Line 10( 59) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5900000E+01  0.3262579E-05  0.2245442E+03 -0.1477752E+03 -0.4696809E+00  0.2126494E+06              Line 10( 60) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6000000E+01 -0.6443760E-04  0.2097982E+03 -0.1473270E+03  0.9433665E+01  0.2126494E+06              Line 10( 61) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6100000E+01 -0.1222719E-03  0.1951416E+03 -0.1459453E+03  0.1819894E+02  0.2126494E+06              Line 10( 62) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6200000E+01 -0.1709294E-03  0.1806624E+03 -0.1437425E+03  0.2585821E+02  0.2126494E+06              Line 10( 63) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6300000E+01 -0.2110912E-03  0.1664375E+03 -0.1408271E+03  0.3244895E+02  0.2126494E+06              Line 10( 64) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6400000E+01 -0.2434262E-03  0.1525332E+03 -0.1373040E+03  0.3801344E+02  0.2126494E+06              Line 10( 65) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6500000E+01 -0.2685882E-03  0.1390055E+03 -0.1332734E+03  0.4259808E+02  0.2126494E+06              Line 10( 66) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6600000E+01 -0.2872133E-03  0.1259004E+03 -0.1288309E+03  0.4625283E+02  0.2126494E+06              Line 10( 67) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6700000E+01 -0.2999178E-03  0.1132549E+03 -0.1240667E+03  0.4903057E+02  0.2126494E+06              Line 10( 68) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6800000E+01 -0.3072965E-03  0.1010971E+03 -0.1190658E+03  0.5098664E+02  0.2126494E+06              Line 10( 69) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6900000E+01 -0.3099210E-03  0.8944678E+02 -0.1139076E+03  0.5217830E+02  0.2126494E+06              Line 10( 70) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7000000E+01 -0.3083392E-03  0.7831612E+02 -0.1086655E+03  0.5266434E+02  0.2126494E+06              Line 10( 71) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7100000E+01 -0.3030745E-03  0.6771026E+02 -0.1034070E+03  0.5250463E+02  0.2126494E+06              Line 10( 72) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7200000E+01 -0.2946257E-03  0.5762786E+02 -0.9819380E+02  0.5175984E+02  0.2126494E+06              Line 10( 73) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7300000E+01 -0.2834669E-03  0.4806170E+02 -0.9308125E+02  0.5049113E+02  0.2126494E+06              Line 10( 74) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7400000E+01 -0.2700480E-03  0.3899932E+02 -0.8811870E+02  0.4875986E+02  0.2126494E+06              Line 10( 75) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7500000E+01 -0.2547951E-03  0.3042362E+02 -0.8334933E+02  0.4662750E+02  0.2126494E+06              Line 10( 76) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7600000E+01 -0.2381115E-03  0.2231349E+02 -0.7881019E+02  0.4415539E+02  0.2126494E+06              Line 10( 77) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7700000E+01 -0.2203785E-03  0.1464438E+02 -0.7453218E+02  0.4140472E+02  0.2126494E+06              Line 10( 78) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7800000E+01 -0.2019570E-03  0.7388974E+01 -0.7054012E+02  0.3843645E+02  0.2126494E+06              Line 10( 79) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7900000E+01 -0.1831879E-03  0.5177595E+00 -0.6685274E+02  0.3531130E+02  0.2126494E+06              Line 10( 80) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8000000E+01 -0.1643945E-03 -0.6000354E+01 -0.6076673E+02  0.8640883E+02  0.2126494E+06              Line 10( 81) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8100000E+01 -0.1458833E-03 -0.1165424E+02 -0.5223913E+02  0.8414311E+02  0.2126494E+06              Line 10( 82) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8200000E+01 -0.1279201E-03 -0.1646642E+02 -0.4394734E+02  0.8169277E+02  0.2126494E+06              Line 10( 83) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8300000E+01 -0.1107313E-03 -0.2046128E+02 -0.3590976E+02  0.7905876E+02  0.2126494E+06              Line 10( 84) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8400000E+01 -0.9450467E-04 -0.2366508E+02 -0.2814483E+02  0.7623987E+02  0.2126494E+06              Line 10( 85) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8500000E+01 -0.7939091E-04 -0.2610592E+02 -0.2067122E+02  0.7323225E+02  0.2126494E+06              Line 10( 86) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8600000E+01 -0.6550481E-04 -0.2781382E+02 -0.1350818E+02  0.7002861E+02  0.2126494E+06              Line 10( 87) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8700000E+01 -0.5292667E-04 -0.2882079E+02 -0.6675916E+01  0.6661670E+02  0.2126494E+06              Line 10( 88) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8800000E+01 -0.4170385E-04 -0.2916091E+02 -0.1962408E+00  0.6297680E+02  0.2126494E+06              Line 10( 89) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8900000E+01 -0.3185235E-04 -0.2887057E+02  0.5906440E+01  0.5907681E+02  0.2126494E+06              Line 10( 90) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9000000E+01 -0.2335850E-04 -0.2798879E+02  0.1160341E+02  0.5486264E+02  0.2126494E+06              Line 10( 91) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9100000E+01 -0.1618085E-04 -0.2655773E+02  0.1685838E+02  0.5023669E+02  0.2126494E+06              Line 10( 92) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9200000E+01 -0.1025210E-04 -0.2462367E+02  0.2176685E+02  0.4793278E+02  0.2126494E+06              Line 10( 93) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9300000E+01 -0.5481288E-05 -0.2220970E+02  0.2544888E+02  0.2570776E+02  0.2126494E+06              Line 10( 94) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9400000E+01 -0.1754908E-05 -0.1953814E+02  0.2714709E+02  0.8256471E+01  0.2126494E+06              Line 10( 95) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9500000E+01  0.1052676E-05 -0.1678355E+02  0.2731151E+02 -0.4968092E+01  0.2126494E+06              Line 10( 96) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9600000E+01  0.3071001E-05 -0.1407825E+02  0.2633617E+02 -0.1453874E+02  0.2126494E+06              Line 10( 97) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9700000E+01  0.4427285E-05 -0.1151801E+02  0.2455799E+02 -0.2102484E+02  0.2126494E+06              Line 10( 98) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9800000E+01  0.5241927E-05 -0.9167739E+01  0.2225821E+02 -0.2497074E+02  0.2126494E+06              Line 10( 99) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9900000E+01  0.5625448E-05 -0.7066964E+01  0.1966564E+02 -0.2688064E+02  0.2126494E+06              Line 10(100) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1000000E+02  0.5676641E-05 -0.5234828E+01  0.1696116E+02 -0.2720901E+02  0.2126494E+06              Line 10(101) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1010000E+02  0.5481661E-05 -0.3674660E+01  0.1428294E+02 -0.2635537E+02  0.2126494E+06              Line 10(102) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1020000E+02  0.5113878E-05 -0.2377959E+01  0.1173204E+02 -0.2466265E+02  0.2126494E+06              Line 10(103) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1030000E+02  0.4634270E-05 -0.1327829E+01  0.9377999E+01 -0.2241816E+02  0.2126494E+06              Line 10(104) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1040000E+02  0.4092220E-05 -0.5018485E+00  0.7264264E+01 -0.1985654E+02  0.2126494E+06              Line 10(105) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1050000E+02  0.3526570E-05  0.1255780E+00  0.5413233E+01 -0.1716407E+02  0.2126494E+06              Line 10(106) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1060000E+02  0.2966825E-05  0.5813609E+00  0.3830845E+01 -0.1448370E+02  0.2126494E+06              Line 10(107) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1070000E+02  0.2434419E-05  0.8922931E+00  0.2510628E+01 -0.1192064E+02  0.2126494E+06              Line 10(108) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1080000E+02  0.1943974E-05  0.1083998E+01  0.1437200E+01 -0.9547916E+01  0.2126494E+06              Line 10(109) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1090000E+02  0.1504504E-05  0.1180198E+01  0.5892150E+00 -0.7411778E+01  0.2126494E+06              Line 10(110) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1100000E+02  0.1120535E-05  0.1202253E+01 -0.5821583E-01 -0.5536840E+01  0.2126494E+06              Line 10(111) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1110000E+02  0.7931020E-06  0.1168910E+01 -0.5315930E+00 -0.3930704E+01  0.2126494E+06              Line 10(112) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1120000E+02  0.5206381E-06  0.1096234E+01 -0.8575326E+00 -0.2588087E+01  0.2126494E+06              Line 10(113) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1130000E+02  0.2997255E-06  0.9976507E+00 -0.1061657E+01 -0.1494395E+01  0.2126494E+06              Line 10(114) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1140000E+02  0.1257281E-06  0.8841000E+00 -0.1167813E+01 -0.6287379E+00  0.2126494E+06              Line 10(115) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1150000E+02 -0.6693861E-08  0.7642412E+00 -0.1197571E+01  0.3357429E-01  0.2126494E+06              Line 10(116) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1160000E+02 -0.1031768E-06  0.6447002E+00 -0.1169941E+01  0.5190414E+00  0.2126494E+06              Line 10(117) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1170000E+02 -0.1693422E-06  0.5303344E+00 -0.1101268E+01  0.8544215E+00  0.2126494E+06              Line 10(118) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1180000E+02 -0.2105682E-06  0.4245004E+00 -0.1005268E+01  0.1065575E+01  0.2126494E+06              Line 10(119) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1190000E+02 -0.2318318E-06  0.3293121E+00 -0.8931568E+00  0.1176645E+01  0.2126494E+06              Line 10(120) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1200000E+02 -0.2376092E-06  0.2458825E+00 -0.7738484E+00  0.1209522E+01  0.2126494E+06              Line 10(121) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1210000E+02 -0.2318238E-06  0.1745424E+00 -0.6541951E+00  0.1183543E+01  0.2126494E+06              Line 10(122) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1220000E+02 -0.2178304E-06  0.1150336E+00 -0.5392496E+00  0.1115366E+01  0.2126494E+06              Line 10(123) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1230000E+02 -0.1984275E-06  0.6667580E-01 -0.4325317E+00  0.1018992E+01  0.2126494E+06              Line 10(124) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1240000E+02 -0.1758891E-06  0.2850631E-01 -0.3362877E+00  0.9058886E+00  0.2126494E+06              Line 10(125) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1250000E+02 -0.1520102E-06 -0.6049554E-03 -0.2517340E+00  0.7851865E+00  0.2126494E+06              Line 10(126) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1260000E+02 -0.1281597E-06 -0.2186435E-01 -0.1792788E+00  0.6639161E+00  0.2126494E+06              Line 10(127) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1270000E+02 -0.1053374E-06 -0.3648406E-01 -0.1187194E+00  0.5472719E+00  0.2126494E+06              Line 10(128) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1280000E+02 -0.8423083E-07 -0.4563020E-01 -0.6941176E-01  0.4388818E+00  0.2126494E+06              Line 10(129) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1290000E+02 -0.6527003E-07 -0.5038645E-01 -0.3041417E-01  0.3410701E+00  0.2126494E+06              Line 10(130) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1300000E+02 -0.4867868E-07 -0.5173081E-01 -0.6054091E-03  0.2551052E+00  0.2126494E+06              Line 10(131) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1310000E+02 -0.3452002E-07 -0.5052290E-01  0.2122115E-01  0.1814259E+00  0.2126494E+06              Line 10(132) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1320000E+02 -0.2273723E-07 -0.4749955E-01  0.3628457E-01  0.1198426E+00  0.2126494E+06              Line 10(133) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1330000E+02 -0.1318814E-07 -0.4327666E-01  0.4576224E-01  0.6971078E-01  0.2126494E+06              Line 10(134) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1340000E+02 -0.5674174E-08 -0.3835563E-01  0.5075171E-01  0.3007869E-01  0.2126494E+06              Line 10(135) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1350000E+02  0.3609249E-10 -0.3313292E-01  0.5224605E-01 -0.1918715E-03  0.2126494E+06              Line 10(136) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1360000E+02  0.4188258E-08 -0.2791135E-01  0.5112003E-01 -0.2232862E-01  0.2126494E+06              Line 10(137) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1370000E+02  0.7027871E-08 -0.2291241E-01  0.4812491E-01 -0.3757373E-01  0.2126494E+06              Line 10(138) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1380000E+02  0.8790010E-08 -0.1828867E-01  0.4388982E-01 -0.4712805E-01  0.2126494E+06              Line 10(139) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1390000E+02  0.9692111E-08 -0.1413578E-01  0.3892784E-01 -0.5211173E-01  0.2126494E+06              Line 10(140) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1400000E+02  0.9929466E-08 -0.1050368E-01  0.3364532E-01 -0.5353865E-01  0.2126494E+06              Line 10(141) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1410000E+02  0.9672878E-08 -0.7406709E-02  0.2835328E-01 -0.5230211E-01  0.2126494E+06              Line 10(142) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1420000E+02  0.9067984E-08 -0.4832589E-02  0.2327971E-01 -0.4916925E-01  0.2126494E+06              Line 10(143) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1430000E+02  0.8235834E-08 -0.2750048E-02  0.1858213E-01 -0.4478239E-01  0.2126494E+06              Line 10(144) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1440000E+02  0.7274360E-08 -0.1115267E-02  0.1435975E-01 -0.3966513E-01  0.2126494E+06              Line 10(145) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1450000E+02  0.6260441E-08  0.1228899E-03  0.1066490E-01 -0.3423189E-01  0.2126494E+06              Line 10(146) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1460000E+02  0.5252300E-08  0.1018725E-02  0.7513332E-02 -0.2879950E-01  0.2126494E+06              Line 10(147) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1470000E+02  0.4292066E-08  0.1626541E-02  0.4893366E-02 -0.2359982E-01  0.2126494E+06              Line 10(148) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1480000E+02  0.3408321E-08  0.1998320E-02  0.2773744E-02 -0.1879262E-01  0.2126494E+06              Line 10(149) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1490000E+02  0.2618548E-08  0.2182126E-02  0.1110212E-02 -0.1447803E-01  0.2126494E+06              Line 10(150) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1500000E+02  0.1931392E-08  0.2221101E-02 -0.1491027E-03 -0.1070826E-01  0.2126494E+06              Line 10(151) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1510000E+02  0.1348684E-08  0.2152941E-02 -0.1059425E-02 -0.7498185E-02  0.2126494E+06              Line 10(152) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1520000E+02  0.8672206E-09  0.2009748E-02 -0.1676070E-02 -0.4834708E-02  0.2126494E+06              Line 10(153) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1530000E+02  0.4802667E-09  0.1818161E-02 -0.2052046E-02 -0.2684823E-02  0.2126494E+06              Line 10(154) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1540000E+02  0.1788132E-09  0.1599683E-02 -0.2236405E-02 -0.1002358E-02  0.2126494E+06              Line 10(155) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1550000E+02 -0.4741410E-10  0.1371144E-02 -0.2273197E-02  0.2665131E-03  0.2126494E+06              Line 10(156) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1560000E+02 -0.2091623E-09  0.1145237E-02 -0.2200926E-02  0.1178908E-02  0.2126494E+06              Line 10(157) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1570000E+02 -0.3170549E-09  0.9310932E-03 -0.2052386E-02  0.1791901E-02  0.2126494E+06              Line 10(158) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1580000E+02 -0.3811621E-09  0.7348461E-03 -0.1854787E-02  0.2160081E-02  0.2126494E+06              Line 10(159) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1590000E+02 -0.4107126E-09  0.5601826E-03 -0.1630089E-02  0.2333871E-02  0.2126494E+06              Line 10(160) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1600000E+02 -0.4139201E-09  0.4088446E-03 -0.1395472E-02  0.2358476E-02  0.2126494E+06              Line 10(161) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1610000E+02 -0.3979014E-09  0.2810818E-03 -0.1163881E-02  0.2273339E-02  0.2126494E+06              Line 10(162) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1620000E+02 -0.3686646E-09  0.1760458E-03 -0.9446147E-03  0.2111990E-02  0.2126494E+06              Line 10(163) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1630000E+02 -0.3311491E-09  0.9212549E-04 -0.7439058E-03  0.1902188E-02  0.2126494E+06              Line 10(164) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1640000E+02 -0.2893013E-09  0.2722493E-04 -0.5654825E-03  0.1666278E-02  0.2126494E+06              Line 10(165) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1650000E+02 -0.2461733E-09 -0.2101350E-04 -0.4110845E-03  0.1421683E-02  0.2126494E+06              Line 10(166) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1660000E+02 -0.2040334E-09 -0.5503461E-04 -0.2809264E-03  0.1181479E-02  0.2126494E+06              Line 10(167) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1670000E+02 -0.1644816E-09 -0.7723963E-04 -0.1741026E-03  0.9549979E-03  0.2126494E+06              Line 10(168) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1680000E+02 -0.1285621E-09 -0.8989286E-04 -0.8893074E-04  0.7484386E-03  0.2126494E+06              Line 10(169) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1690000E+02 -0.9686977E-10 -0.9505958E-04 -0.2323673E-04  0.5654416E-03  0.2126494E+06              Line 10(170) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1700000E+02 -0.6964774E-10 -0.9456966E-04  0.2541658E-04  0.4076246E-03  0.2126494E+06              Line 10(171) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1710000E+02 -0.4687291E-10 -0.9000126E-04  0.5955080E-04  0.2750598E-03  0.2126494E+06              Line 10(172) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1720000E+02 -0.2833047E-10 -0.8268016E-04  0.8163827E-04  0.1666896E-03  0.2126494E+06              Line 10(173) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1730000E+02 -0.1367611E-10 -0.7369021E-04  0.9400674E-04  0.8067983E-04  0.2126494E+06              Line 10(174) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1740000E+02 -0.2487100E-11 -0.6389173E-04  0.9877628E-04  0.1471096E-04  0.2126494E+06              Line 10(175) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1750000E+02  0.5697357E-11 -0.5394464E-04  0.9782242E-04 -0.3378814E-04  0.2126494E+06              Line 10(176) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1760000E+02  0.1134503E-10 -0.4433416E-04  0.9276008E-04 -0.6745863E-04  0.2126494E+06              Line 10(177) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1770000E+02  0.1490785E-10 -0.3539723E-04  0.8494334E-04 -0.8887632E-04  0.2126494E+06              Line 10(178) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1780000E+02  0.1680609E-10 -0.2734822E-04  0.7547673E-04 -0.1004557E-03  0.2126494E+06              Line 10(179) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1790000E+02  0.1741826E-10 -0.2030314E-04  0.6523458E-04 -0.1043873E-03  0.2126494E+06              Line 10(180) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1800000E+02  0.1707566E-10 -0.1430144E-04  0.5488515E-04 -0.1026014E-03  0.2126494E+06              Line 10(181) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1810000E+02  0.1606053E-10 -0.9325428E-05  0.4491740E-04 -0.9675342E-04  0.2126494E+06              Line 10(182) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1820000E+02  0.1460686E-10 -0.5316728E-05  0.3566848E-04 -0.8822507E-04  0.2126494E+06              Line 10(183) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1830000E+02  0.1290316E-10 -0.2190153E-05  0.2735036E-04 -0.7813725E-04  0.2126494E+06              Line 10(184) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1840000E+02  0.1109648E-10  0.1551000E-06  0.2007496E-04 -0.6737080E-04  0.2126494E+06              Line 10(185) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1850000E+02  0.9297084E-11  0.1826642E-05  0.1387681E-04 -0.5659213E-04  0.2126494E+06              Line 10(186) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1860000E+02  0.7583589E-11  0.2932219E-05  0.8733147E-05 -0.4628122E-04  0.2126494E+06              Line 10(187) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1870000E+02  0.6007985E-11  0.3574916E-05  0.4581077E-05 -0.3676017E-04  0.2126494E+06              Line 10(188) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1880000E+02  0.4600493E-11  0.3849926E-05  0.1332028E-05 -0.2822083E-04  0.2126494E+06              Line 10(189) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1890000E+02  0.3374048E-11  0.3842638E-05 -0.1116546E-05 -0.2075063E-04  0.2126494E+06              Line 10(190) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1900000E+02  0.2328305E-11  0.3627753E-05 -0.2871876E-05 -0.1435598E-04  0.2126494E+06              Line 10(191) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1910000E+02  0.1453160E-11  0.3269223E-05 -0.4038820E-05 -0.8982910E-05  0.2126494E+06              Line 10(192) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1920000E+02  0.7317522E-12  0.2820787E-05 -0.4714715E-05 -0.4534994E-05  0.2126494E+06              Line 10(193) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1930000E+02  0.1429945E-12  0.2326935E-05 -0.4985888E-05 -0.8884621E-06  0.2126494E+06              Line 10(194) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1940000E+02 -0.3363374E-12  0.1824144E-05 -0.4925557E-05  0.2095076E-05  0.2126494E+06              Line 10(195) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1950000E+02 -0.7298875E-12  0.1342260E-05 -0.4592899E-05  0.4558099E-05  0.2126494E+06              Line 10(196) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1960000E+02 -0.1060317E-11  0.9059261E-06 -0.4033073E-05  0.6638421E-05  0.2126494E+06              Line 10(197) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1970000E+02 -0.1348144E-11  0.5359549E-06 -0.3278060E-05  0.8461841E-05  0.2126494E+06              Line 10(198) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1980000E+02 -0.1610768E-11  0.2505895E-06 -0.2348176E-05  0.1013582E-04  0.2126494E+06              Line 10(199) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1990000E+02 -0.1861608E-11  0.6657635E-07 -0.1254194E-05  0.1174383E-04  0.2126494E+06              Line 10(200) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2000000E+02 -0.2109316E-11  0.0000000E+00  0.0000000E+00  0.1334004E-04  0.2126494E+06              Line 10(201) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
    0                                                                                                   Line 11: Num. points on Ytop vs. Length curve for load case 2
  0.1500000E+03  0.1540550E-01  0.2917775E+03  0.1500000E+03 -0.5243063E-02                             Line 13: TopV(kN),  TopY(m),  Max Moment(kN-m),   Max Shear(kN),  Rotation(rad)
  0.4614492E+03  0.2000000E-01 -0.9961410E+03  0.4614492E+03  0.0000000E+00                             Line 13: TopV(kN),  TopY(m),  Max Moment(kN-m),   Max Shear(kN),  Rotation(rad)
    0    0    0                                                                                         Line 16: Number pushover steps computed, pushover BC type
    0  0.0000000E+00  0.0000000E+00                                                                     Line 18: Number of buckling points computed, Vtop, Mtop
