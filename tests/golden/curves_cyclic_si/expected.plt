    3    2    0
    1                                                                                                   Line 2 : Total number of sections
    2                                                                                                   Line 3a : Number of axial thrusts for conventional analysis
   94            0.0000000E+00  0.1552772E+04                                                           Line 4acd : Num. M-EI-Crv Points, Axial Thrust Load (kN), Nom. Moment Cap. (kN-m), Section 1
  0.2555715E+02  0.2126494E+06  0.1201844E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=1
  0.5111430E+02  0.2126494E+06  0.2403689E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=2
  0.7667146E+02  0.2126494E+06  0.3605533E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=3
  0.1022286E+03  0.2126494E+06  0.4807377E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=4
  0.1277858E+03  0.2126494E+06  0.6009221E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=5
  0.1533429E+03  0.2126494E+06  0.7211066E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=6
  0.1789001E+03  0.2126494E+06  0.8412910E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=7
  0.2044572E+03  0.2126494E+06  0.9614754E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=8
  0.2300144E+03  0.2126494E+06  0.1081660E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=9
  0.2555715E+03  0.2126494E+06  0.1201844E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=10
  0.2811287E+03  0.2126494E+06  0.1322029E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=11
  0.3066858E+03  0.2126494E+06  0.1442213E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=12
  0.3322430E+03  0.2126494E+06  0.1562398E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=13
  0.3578001E+03  0.2126494E+06  0.1682582E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=14
  0.3833573E+03  0.2126494E+06  0.1802766E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=15
  0.4089144E+03  0.2126494E+06  0.1922951E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=16
  0.4344716E+03  0.2126494E+06  0.2043135E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=17
  0.4600287E+03  0.2126494E+06  0.2163320E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=18
  0.4855859E+03  0.2126494E+06  0.2283504E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=19
  0.5111430E+03  0.2126494E+06  0.2403689E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=20
  0.5367002E+03  0.2126494E+06  0.2523873E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=21
  0.5622573E+03  0.2126494E+06  0.2644057E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=22
  0.5878145E+03  0.2126494E+06  0.2764242E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=23
  0.6133717E+03  0.2126494E+06  0.2884426E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=24
  0.6389288E+03  0.2126494E+06  0.3004611E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=25
  0.6644860E+03  0.2126494E+06  0.3124795E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=26
  0.6900431E+03  0.2126494E+06  0.3244980E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=27
  0.7156003E+03  0.2126494E+06  0.3365164E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=28
  0.7411574E+03  0.2126494E+06  0.3485348E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=29
  0.7667146E+03  0.2126494E+06  0.3605533E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=30
  0.7922717E+03  0.2126494E+06  0.3725717E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=31
  0.8178289E+03  0.2126494E+06  0.3845902E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=32
  0.8433860E+03  0.2126494E+06  0.3966086E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=33
  0.8689432E+03  0.2126494E+06  0.4086271E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=34
  0.8945003E+03  0.2126494E+06  0.4206455E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=35
  0.9200575E+03  0.2126494E+06  0.4326639E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=36
  0.9456146E+03  0.2126494E+06  0.4446824E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=37
  0.9711718E+03  0.2126494E+06  0.4567008E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=38
  0.9967289E+03  0.2126494E+06  0.4687193E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=39
  0.1047843E+04  0.2126494E+06  0.4927562E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=40
  0.1098958E+04  0.2126494E+06  0.5167930E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=41
  0.1150072E+04  0.2126494E+06  0.5408299E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=42
  0.1201186E+04  0.2126494E+06  0.5648668E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=43
  0.1247283E+04  0.2117974E+06  0.5889037E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=44
  0.1281361E+04  0.2090514E+06  0.6129406E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=45
  0.1308500E+04  0.2054233E+06  0.6369775E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=46
  0.1330984E+04  0.2013548E+06  0.6610144E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=47
  0.1350286E+04  0.1971072E+06  0.6850512E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=48
  0.1366956E+04  0.1927767E+06  0.7090881E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=49
  0.1381688E+04  0.1884655E+06  0.7331250E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=50
  0.1394594E+04  0.1841870E+06  0.7571619E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=51
  0.1406066E+04  0.1799883E+06  0.7811988E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=52
  0.1416361E+04  0.1758940E+06  0.8052357E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=53
  0.1425635E+04  0.1719140E+06  0.8292726E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=54
  0.1434025E+04  0.1680545E+06  0.8533095E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=55
  0.1441651E+04  0.1643195E+06  0.8773463E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=56
  0.1448621E+04  0.1607109E+06  0.9013832E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=57
  0.1454980E+04  0.1572238E+06  0.9254201E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=58
  0.1460729E+04  0.1538489E+06  0.9494570E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=59
  0.1466055E+04  0.1505972E+06  0.9734939E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=60
  0.1471028E+04  0.1474670E+06  0.9975308E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=61
  0.1475570E+04  0.1444418E+06  0.1021568E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=62
  0.1479748E+04  0.1415208E+06  0.1045605E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=63
  0.1483734E+04  0.1387132E+06  0.1069641E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=64
  0.1487306E+04  0.1359912E+06  0.1093678E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=65
  0.1490725E+04  0.1333725E+06  0.1117715E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=66
  0.1493874E+04  0.1308405E+06  0.1141752E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=67
  0.1496839E+04  0.1283971E+06  0.1165789E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=68
  0.1499605E+04  0.1260356E+06  0.1189826E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=69
  0.1502217E+04  0.1237551E+06  0.1213863E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=70
  0.1504634E+04  0.1215473E+06  0.1237900E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=71
  0.1506983E+04  0.1194183E+06  0.1261937E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=72
  0.1509083E+04  0.1173495E+06  0.1285973E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=73
  0.1511184E+04  0.1153566E+06  0.1310010E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=74
  0.1513062E+04  0.1134189E+06  0.1334047E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=75
  0.1514877E+04  0.1115451E+06  0.1358084E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=76
  0.1516663E+04  0.1097345E+06  0.1382121E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=77
  0.1518222E+04  0.1079695E+06  0.1406158E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=78
  0.1519780E+04  0.1062639E+06  0.1430195E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=79
  0.1525287E+04  0.9993085E+05  0.1526342E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=80
  0.1529752E+04  0.9428421E+05  0.1622490E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=81
  0.1533488E+04  0.8922697E+05  0.1718637E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=82
  0.1536615E+04  0.8467203E+05  0.1814785E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=83
  0.1539237E+04  0.8054900E+05  0.1910932E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=84
  0.1541514E+04  0.7680382E+05  0.2007080E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=85
  0.1543554E+04  0.7338979E+05  0.2103228E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=86
  0.1545211E+04  0.7025683E+05  0.2199375E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=87
  0.1546744E+04  0.6738092E+05  0.2295523E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=88
  0.1548043E+04  0.6472644E+05  0.2391670E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=89
  0.1549251E+04  0.6227350E+05  0.2487818E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=90
  0.1550248E+04  0.5999493E+05  0.2583965E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=91
  0.1551245E+04  0.5787984E+05  0.2680113E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=92
  0.1552026E+04  0.5590347E+05  0.2776260E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=93
  0.1552772E+04  0.5405821E+05  0.2872408E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=94
   92            0.5000000E+03  0.1543108E+04                                                           Line 4acd : Num. M-EI-Crv Points, Axial Thrust Load (kN), Nom. Moment Cap. (kN-m), Section 1
  0.2464290E+02  0.2126494E+06  0.1158851E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=1
  0.4928579E+02  0.2126494E+06  0.2317701E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=2
  0.7392869E+02  0.2126494E+06  0.3476552E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=3
  0.9857158E+02  0.2126494E+06  0.4635403E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=4
  0.1232145E+03  0.2126494E+06  0.5794253E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=5
  0.1478574E+03  0.2126494E+06  0.6953104E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=6
  0.1725003E+03  0.2126494E+06  0.8111955E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=7
  0.1971432E+03  0.2126494E+06  0.9270805E-03                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=8
  0.2217861E+03  0.2126494E+06  0.1042966E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=9
  0.2464290E+03  0.2126494E+06  0.1158851E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=10
  0.2710718E+03  0.2126494E+06  0.1274736E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=11
  0.2957147E+03  0.2126494E+06  0.1390621E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=12
  0.3203576E+03  0.2126494E+06  0.1506506E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=13
  0.3450005E+03  0.2126494E+06  0.1622391E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=14
  0.3696434E+03  0.2126494E+06  0.1738276E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=15
  0.3942863E+03  0.2126494E+06  0.1854161E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=16
  0.4189292E+03  0.2126494E+06  0.1970046E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=17
  0.4435721E+03  0.2126494E+06  0.2085931E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=18
  0.4682150E+03  0.2126494E+06  0.2201816E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=19
  0.4928579E+03  0.2126494E+06  0.2317701E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=20
  0.5175008E+03  0.2126494E+06  0.2433586E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=21
  0.5421437E+03  0.2126494E+06  0.2549471E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=22
  0.5667866E+03  0.2126494E+06  0.2665357E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=23
  0.5914295E+03  0.2126494E+06  0.2781242E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=24
  0.6160724E+03  0.2126494E+06  0.2897127E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=25
  0.6407153E+03  0.2126494E+06  0.3013012E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=26
  0.6653582E+03  0.2126494E+06  0.3128897E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=27
  0.6900011E+03  0.2126494E+06  0.3244782E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=28
  0.7146440E+03  0.2126494E+06  0.3360667E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=29
  0.7392869E+03  0.2126494E+06  0.3476552E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=30
  0.7639297E+03  0.2126494E+06  0.3592437E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=31
  0.7885726E+03  0.2126494E+06  0.3708322E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=32
  0.8132155E+03  0.2126494E+06  0.3824207E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=33
  0.8378584E+03  0.2126494E+06  0.3940092E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=34
  0.8625013E+03  0.2126494E+06  0.4055977E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=35
  0.8871442E+03  0.2126494E+06  0.4171862E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=36
  0.9117871E+03  0.2126494E+06  0.4287747E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=37
  0.9364300E+03  0.2126494E+06  0.4403633E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=38
  0.9610729E+03  0.2126494E+06  0.4519518E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=39
  0.1010359E+04  0.2126494E+06  0.4751288E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=40
  0.1059644E+04  0.2126494E+06  0.4983058E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=41
  0.1108930E+04  0.2126494E+06  0.5214828E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=42
  0.1157469E+04  0.2125122E+06  0.5446598E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=43
  0.1199730E+04  0.2112807E+06  0.5678368E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=44
  0.1236406E+04  0.2092009E+06  0.5910138E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=45
  0.1269413E+04  0.2066806E+06  0.6141909E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=46
  0.1297485E+04  0.2035693E+06  0.6373679E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=47
  0.1320491E+04  0.1999093E+06  0.6605449E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=48
  0.1339826E+04  0.1959606E+06  0.6837219E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=49
  0.1356423E+04  0.1918835E+06  0.7068989E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=50
  0.1371067E+04  0.1877979E+06  0.7300759E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=51
  0.1384033E+04  0.1837407E+06  0.7532529E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=52
  0.1395523E+04  0.1797359E+06  0.7764299E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=53
  0.1405828E+04  0.1758149E+06  0.7996070E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=54
  0.1415109E+04  0.1719904E+06  0.8227840E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=55
  0.1423509E+04  0.1682712E+06  0.8459610E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=56
  0.1431149E+04  0.1646630E+06  0.8691380E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=57
  0.1438138E+04  0.1611693E+06  0.8923150E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=58
  0.1444539E+04  0.1577883E+06  0.9154920E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=59
  0.1450418E+04  0.1545185E+06  0.9386690E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=60
  0.1455779E+04  0.1513526E+06  0.9618461E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=61
  0.1460777E+04  0.1482988E+06  0.9850231E-02                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=62
  0.1465429E+04  0.1453510E+06  0.1008200E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=63
  0.1469656E+04  0.1424945E+06  0.1031377E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=64
  0.1473668E+04  0.1397433E+06  0.1054554E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=65
  0.1477359E+04  0.1370805E+06  0.1077731E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=66
  0.1480801E+04  0.1345072E+06  0.1100908E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=67
  0.1484060E+04  0.1320238E+06  0.1124085E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=68
  0.1487045E+04  0.1296169E+06  0.1147262E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=69
  0.1489913E+04  0.1272952E+06  0.1170439E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=70
  0.1492543E+04  0.1250438E+06  0.1193616E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=71
  0.1495054E+04  0.1228684E+06  0.1216793E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=72
  0.1497418E+04  0.1207624E+06  0.1239970E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=73
  0.1499606E+04  0.1187198E+06  0.1263147E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=74
  0.1501782E+04  0.1167499E+06  0.1286324E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=75
  0.1503678E+04  0.1148283E+06  0.1309501E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=76
  0.1505574E+04  0.1129735E+06  0.1332678E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=77
  0.1507365E+04  0.1111745E+06  0.1355855E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=78
  0.1508998E+04  0.1094244E+06  0.1379032E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=79
  0.1514941E+04  0.1029354E+06  0.1471740E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=80
  0.1519838E+04  0.9714847E+05  0.1564448E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=81
  0.1523885E+04  0.9195785E+05  0.1657156E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=82
  0.1527265E+04  0.8727904E+05  0.1749865E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=83
  0.1530126E+04  0.8304291E+05  0.1842573E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=84
  0.1532602E+04  0.7919276E+05  0.1935281E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=85
  0.1534789E+04  0.7568033E+05  0.2027989E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=86
  0.1536608E+04  0.7245767E+05  0.2120697E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=87
  0.1538255E+04  0.6949724E+05  0.2213405E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=88
  0.1539680E+04  0.6676516E+05  0.2306113E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=89
  0.1540960E+04  0.6423824E+05  0.2398821E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=90
  0.1542066E+04  0.6189234E+05  0.2491529E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=91
  0.1543108E+04  0.5971232E+05  0.2584237E-01                                                           Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, CurvPnt#=92
    7                                                                                                   Line 6 : number of output p-y curves
  0.1500000E+01   17                                                                                    Line 7:  Soft clay p-y curve depth (m), no. p-y points on curve no. 1
  0.0000000E+00  0.0000000E+00                                                                          Line 8(1): y(m), p(kN/m), for soft clay
  0.1525000E-02  0.1187271E+02                                                                          Line 8(2): y(m), p(kN/m), for soft clay
  0.3050000E-02  0.1495868E+02                                                                          Line 8(3): y(m), p(kN/m), for soft clay
  0.6100000E-02  0.1884676E+02                                                                          Line 8(4): y(m), p(kN/m), for soft clay
  0.9150000E-02  0.2157415E+02                                                                          Line 8(5): y(m), p(kN/m), for soft clay
  0.1220000E-01  0.2374543E+02                                                                          Line 8(6): y(m), p(kN/m), for soft clay
  0.1525000E-01  0.2557898E+02                                                                          Line 8(7): y(m), p(kN/m), for soft clay
  0.1830000E-01  0.2718173E+02                                                                          Line 8(8): y(m), p(kN/m), for soft clay
  0.2440000E-01  0.2991736E+02                                                                          Line 8(9): y(m), p(kN/m), for soft clay
  0.3050000E-01  0.3222750E+02                                                                          Line 8(10): y(m), p(kN/m), for soft clay
  0.4575000E-01  0.3689128E+02                                                                          Line 8(11): y(m), p(kN/m), for soft clay
  0.6100000E-01  0.4060411E+02                                                                          Line 8(12): y(m), p(kN/m), for soft clay
  0.7625000E-01  0.4373945E+02                                                                          Line 8(13): y(m), p(kN/m), for soft clay
  0.9150000E-01  0.4648010E+02                                                                          Line 8(14): y(m), p(kN/m), for soft clay
  0.2745000E+00  0.2980991E+02                                                                          Line 8(15): y(m), p(kN/m), for soft clay
  0.4575000E+00  0.1313973E+02                                                                          Line 8(16): y(m), p(kN/m), for soft clay
  0.4880000E+00  0.1313973E+02                                                                          Line 8(17): y(m), p(kN/m), for soft clay
  0.4500000E+01   17                                                                                    Line 7:  Stiff clay with free water p-y curve depth (m), no. p-y points on curve no. 2
  0.0000000E+00  0.0000000E+00                                                                          Line 8(1): y(m), p(kN/m), for stiff clay with free water
  0.5252100E-03  0.4235919E+02                                                                          Line 8(2): y(m), p(kN/m), for stiff clay with free water
  0.1050420E-02  0.7747192E+02                                                                          Line 8(3): y(m), p(kN/m), for stiff clay with free water
  0.1575630E-02  0.1058069E+03                                                                          Line 8(4): y(m), p(kN/m), for stiff clay with free water
  0.2100840E-02  0.1278678E+03                                                                          Line 8(5): y(m), p(kN/m), for stiff clay with free water
  0.2626050E-02  0.1442029E+03                                                                          Line 8(6): y(m), p(kN/m), for stiff clay with free water
  0.3151260E-02  0.1554189E+03                                                                          Line 8(7): y(m), p(kN/m), for stiff clay with free water
  0.3676470E-02  0.1622065E+03                                                                          Line 8(8): y(m), p(kN/m), for stiff clay with free water
  0.4201680E-02  0.1653891E+03                                                                          Line 8(9): y(m), p(kN/m), for stiff clay with free water
  0.4726890E-02  0.1660725E+03                                                                          Line 8(10): y(m), p(kN/m), for stiff clay with free water
  0.5252100E-02  0.1653891E+03                                                                          Line 8(11): y(m), p(kN/m), for stiff clay with free water
  0.5777310E-02  0.1622065E+03                                                                          Line 8(12): y(m), p(kN/m), for stiff clay with free water
  0.6302520E-02  0.1554439E+03                                                                          Line 8(13): y(m), p(kN/m), for stiff clay with free water
  0.1050420E-01  0.1091428E+03                                                                          Line 8(14): y(m), p(kN/m), for stiff clay with free water
  0.1470588E-01  0.6284183E+02                                                                          Line 8(15): y(m), p(kN/m), for stiff clay with free water
  0.1890756E-01  0.1654082E+02                                                                          Line 8(16): y(m), p(kN/m), for stiff clay with free water
  0.1995798E-01  0.1654082E+02                                                                          Line 8(17): y(m), p(kN/m), for stiff clay with free water
  0.7500000E+01   17                                                                                    Line 7:  Stiff clay w/o free water p-y curve depth (m), no. p-y points on curve no. 3
  0.0000000E+00  0.0000000E+00                                                                          Line 8(1): y(m), p(kN/m), for stiff clay w/o water
  0.1464000E-05  0.1455038E+02                                                                          Line 8(2): y(m), p(kN/m), for stiff clay w/o water
  0.7320000E-05  0.2175789E+02                                                                          Line 8(3): y(m), p(kN/m), for stiff clay w/o water
  0.1464000E-04  0.2587464E+02                                                                          Line 8(4): y(m), p(kN/m), for stiff clay w/o water
  0.7320000E-04  0.3869160E+02                                                                          Line 8(5): y(m), p(kN/m), for stiff clay w/o water
  0.1464000E-03  0.4601233E+02                                                                          Line 8(6): y(m), p(kN/m), for stiff clay w/o water
  0.7320000E-03  0.6880448E+02                                                                          Line 8(7): y(m), p(kN/m), for stiff clay w/o water
  0.1464000E-02  0.8182278E+02                                                                          Line 8(8): y(m), p(kN/m), for stiff clay w/o water
  0.3660000E-02  0.1028867E+03                                                                          Line 8(9): y(m), p(kN/m), for stiff clay w/o water
  0.7320000E-02  0.1223536E+03                                                                          Line 8(10): y(m), p(kN/m), for stiff clay w/o water
  0.1098000E-01  0.1354065E+03                                                                          Line 8(11): y(m), p(kN/m), for stiff clay w/o water
  0.1464000E-01  0.1455038E+03                                                                          Line 8(12): y(m), p(kN/m), for stiff clay w/o water
  0.3660000E-01  0.1829613E+03                                                                          Line 8(13): y(m), p(kN/m), for stiff clay w/o water
  0.7320000E-01  0.2175789E+03                                                                          Line 8(14): y(m), p(kN/m), for stiff clay w/o water
  0.1464000E+00  0.2587464E+03                                                                          Line 8(15): y(m), p(kN/m), for stiff clay w/o water
  0.2745000E+00  0.3027782E+03                                                                          Line 8(16): y(m), p(kN/m), for stiff clay w/o water
  0.4026000E+00  0.3151229E+03                                                                          Line 8(17): y(m), p(kN/m), for stiff clay w/o water
  0.1050000E+02   17                                                                                    Line 7:  Stiff clay w/o free water with k p-y curve depth (m), no. p-y points on curve no. 4
  0.0000000E+00  0.0000000E+00                                                                          Line 8(1): y(m), p(kN/m), for stiff clay w/o water with k
  0.1220000E-05  0.1790711E+01                                                                          Line 8(2): y(m), p(kN/m), for stiff clay w/o water with k
  0.6100000E-05  0.8953553E+01                                                                          Line 8(3): y(m), p(kN/m), for stiff clay w/o water with k
  0.1220000E-04  0.1790711E+02                                                                          Line 8(4): y(m), p(kN/m), for stiff clay w/o water with k
  0.6100000E-04  0.6212228E+02                                                                          Line 8(5): y(m), p(kN/m), for stiff clay w/o water with k
  0.1220000E-03  0.7387625E+02                                                                          Line 8(6): y(m), p(kN/m), for stiff clay w/o water with k
  0.6100000E-03  0.1104708E+03                                                                          Line 8(7): y(m), p(kN/m), for stiff clay w/o water with k
  0.1220000E-02  0.1313726E+03                                                                          Line 8(8): y(m), p(kN/m), for stiff clay w/o water with k
  0.3050000E-02  0.1651923E+03                                                                          Line 8(9): y(m), p(kN/m), for stiff clay w/o water with k
  0.6100000E-02  0.1964479E+03                                                                          Line 8(10): y(m), p(kN/m), for stiff clay w/o water with k
  0.9150000E-02  0.2174053E+03                                                                          Line 8(11): y(m), p(kN/m), for stiff clay w/o water with k
  0.1220000E-01  0.2336172E+03                                                                          Line 8(12): y(m), p(kN/m), for stiff clay w/o water with k
  0.3050000E-01  0.2937581E+03                                                                          Line 8(13): y(m), p(kN/m), for stiff clay w/o water with k
  0.6100000E-01  0.3493392E+03                                                                          Line 8(14): y(m), p(kN/m), for stiff clay w/o water with k
  0.1220000E+00  0.4154367E+03                                                                          Line 8(15): y(m), p(kN/m), for stiff clay w/o water with k
  0.2287500E+00  0.4861331E+03                                                                          Line 8(16): y(m), p(kN/m), for stiff clay w/o water with k
  0.3355000E+00  0.5059534E+03                                                                          Line 8(17): y(m), p(kN/m), for stiff clay w/o water with k
  0.1350000E+02   17                                                                                    Line 7:  Reese sand p-y curve depth (m), no. p-y points on curve no. 5
  0.0000000E+00  0.0000000E+00                                                                          Line 8(1): y(m), p(kN/m), for sand
  0.2879663E-02  0.5831494E+03                                                                          Line 8(2): y(m), p(kN/m), for sand
  0.3542118E-02  0.6440834E+03                                                                          Line 8(3): y(m), p(kN/m), for sand
  0.4204573E-02  0.6993303E+03                                                                          Line 8(4): y(m), p(kN/m), for sand
  0.4867028E-02  0.7502093E+03                                                                          Line 8(5): y(m), p(kN/m), for sand
  0.5529483E-02  0.7975986E+03                                                                          Line 8(6): y(m), p(kN/m), for sand
  0.6191938E-02  0.8421173E+03                                                                          Line 8(7): y(m), p(kN/m), for sand
  0.6854392E-02  0.8842212E+03                                                                          Line 8(8): y(m), p(kN/m), for sand
  0.7516847E-02  0.9242575E+03                                                                          Line 8(9): y(m), p(kN/m), for sand
  0.8179302E-02  0.9624976E+03                                                                          Line 8(10): y(m), p(kN/m), for sand
  0.8841757E-02  0.9991584E+03                                                                          Line 8(11): y(m), p(kN/m), for sand
  0.9504212E-02  0.1034417E+04                                                                          Line 8(12): y(m), p(kN/m), for sand
  0.1016667E-01  0.1068419E+04                                                                          Line 8(13): y(m), p(kN/m), for sand
  0.1652083E-01  0.1388945E+04                                                                          Line 8(14): y(m), p(kN/m), for sand
  0.2287500E-01  0.1709470E+04                                                                          Line 8(15): y(m), p(kN/m), for sand
  0.2344687E-01  0.1709470E+04                                                                          Line 8(16): y(m), p(kN/m), for sand
  0.2401875E-01  0.1709470E+04                                                                          Line 8(17): y(m), p(kN/m), for sand
  0.1650000E+02   17                                                                                    Line 7:  API sand p-y curve depth (m), no. p-y points on curve no. 6
  0.0000000E+00  0.0000000E+00                                                                          Line 8(1): y(m), p(kN/m), for API sand
  0.2614019E-02  0.6764473E+03                                                                          Line 8(2): y(m), p(kN/m), for API sand
  0.5228039E-02  0.1303890E+04                                                                          Line 8(3): y(m), p(kN/m), for API sand
  0.7842058E-02  0.1846564E+04                                                                          Line 8(4): y(m), p(kN/m), for API sand
  0.1045608E-01  0.2288248E+04                                                                          Line 8(5): y(m), p(kN/m), for API sand
  0.1307010E-01  0.2630293E+04                                                                          Line 8(6): y(m), p(kN/m), for API sand
  0.1568412E-01  0.2885112E+04                                                                          Line 8(7): y(m), p(kN/m), for API sand
  0.1829814E-01  0.3069524E+04                                                                          Line 8(8): y(m), p(kN/m), for API sand
  0.2091216E-01  0.3200200E+04                                                                          Line 8(9): y(m), p(kN/m), for API sand
  0.2352617E-01  0.3291421E+04                                                                          Line 8(10): y(m), p(kN/m), for API sand
  0.2614019E-01  0.3354437E+04                                                                          Line 8(11): y(m), p(kN/m), for API sand
  0.2875421E-01  0.3397654E+04                                                                          Line 8(12): y(m), p(kN/m), for API sand
  0.3136823E-01  0.3427146E+04                                                                          Line 8(13): y(m), p(kN/m), for API sand
  0.3398225E-01  0.3447203E+04                                                                          Line 8(14): y(m), p(kN/m), for API sand
  0.3659627E-01  0.3460812E+04                                                                          Line 8(15): y(m), p(kN/m), for API sand
  0.3921029E-01  0.3470031E+04                                                                          Line 8(16): y(m), p(kN/m), for API sand
  0.4182431E-01  0.3476270E+04                                                                          Line 8(17): y(m), p(kN/m), for API sand
  0.2000000E+02   17                                                                                    Line 7:  Weak rock p-y curve depth (m), no. p-y points on curve no. 7
  0.0000000E+00  0.0000000E+00                                                                          Line 8(1): y(m), p(kN/m), for weak rock
  0.3327364E-05  0.1209247E+04                                                                          Line 8(2): y(m), p(kN/m), for weak rock
  0.1008608E-03  0.2837400E+04                                                                          Line 8(3): y(m), p(kN/m), for weak rock
  0.1983943E-03  0.3360255E+04                                                                          Line 8(4): y(m), p(kN/m), for weak rock
  0.2959277E-03  0.3713525E+04                                                                          Line 8(5): y(m), p(kN/m), for weak rock
  0.3934612E-03  0.3987635E+04                                                                          Line 8(6): y(m), p(kN/m), for weak rock
  0.4909946E-03  0.4214627E+04                                                                          Line 8(7): y(m), p(kN/m), for weak rock
  0.9786619E-03  0.5007813E+04                                                                          Line 8(8): y(m), p(kN/m), for weak rock
  0.1466329E-02  0.5540486E+04                                                                          Line 8(9): y(m), p(kN/m), for weak rock
  0.1953996E-02  0.5952795E+04                                                                          Line 8(10): y(m), p(kN/m), for weak rock
  0.2441664E-02  0.6293778E+04                                                                          Line 8(11): y(m), p(kN/m), for weak rock
  0.2929331E-02  0.6586915E+04                                                                          Line 8(12): y(m), p(kN/m), for weak rock
  0.3416998E-02  0.6845437E+04                                                                          Line 8(13): y(m), p(kN/m), for weak rock
  0.3904665E-02  0.7077599E+04                                                                          Line 8(14): y(m), p(kN/m), for weak rock
  0.4392333E-02  0.7288930E+04                                                                          Line 8(15): y(m), p(kN/m), for weak rock
  0.4880000E-02  0.7483331E+04                                                                          Line 8(16): y(m), p(kN/m), for weak rock
  0.6100000E-02  0.7483331E+04                                                                          Line 8(17): y(m), p(kN/m), for weak rock
    2  101    2                                                                                         Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI
  0.0000000E+00  0.1281252E-01  0.2286496E-10  0.1000000E+03 -0.1370565E+02  0.2126494E+06              Line 10(  1) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2200000E+00  0.1192426E-01  0.2166832E+02  0.9686557E+02 -0.1478917E+02  0.2126494E+06              Line 10(  2) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4400000E+00  0.1104093E-01  0.4262085E+02  0.9349905E+02 -0.1581553E+02  0.2126494E+06              Line 10(  3) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6600000E+00  0.1016730E-01  0.6280791E+02  0.8991379E+02 -0.1677782E+02  0.2126494E+06              Line 10(  4) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8800000E+00  0.9307965E-02  0.8218292E+02  0.8612464E+02 -0.1766891E+02  0.2126494E+06              Line 10(  5) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1100000E+01  0.8467336E-02  0.1007028E+03  0.8214811E+02 -0.1848141E+02  0.2126494E+06              Line 10(  6) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1320000E+01  0.7649626E-02  0.1183281E+03  0.7800231E+02 -0.1920764E+02  0.2126494E+06              Line 10(  7) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1540000E+01  0.6858849E-02  0.1350238E+03  0.7370712E+02 -0.1983958E+02  0.2126494E+06              Line 10(  8) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1760000E+01  0.6098804E-02  0.1507592E+03  0.6928419E+02 -0.2036889E+02  0.2126494E+06              Line 10(  9) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1980000E+01  0.5373072E-02  0.1655088E+03  0.6475706E+02 -0.2078683E+02  0.2126494E+06              Line 10( 10) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2200000E+01  0.4685011E-02  0.1792523E+03  0.6015124E+02 -0.2108426E+02  0.2126494E+06              Line 10( 11) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2420000E+01  0.4037749E-02  0.1919754E+03  0.5549429E+02 -0.2125164E+02  0.2126494E+06              Line 10( 12) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2640000E+01  0.3434181E-02  0.2036698E+03  0.5081591E+02 -0.2127907E+02  0.2126494E+06              Line 10( 13) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2860000E+01  0.2876969E-02  0.2143344E+03  0.4614801E+02 -0.2115642E+02  0.2126494E+06              Line 10( 14) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3080000E+01  0.2368541E-02  0.2239749E+03  0.3006045E+02 -0.1250941E+03  0.2126494E+06              Line 10( 15) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3300000E+01  0.1911090E-02  0.2275610E+03  0.4000068E+01 -0.1118184E+03  0.2126494E+06              Line 10( 16) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3520000E+01  0.1505433E-02  0.2257350E+03 -0.1889440E+02 -0.9631308E+02  0.2126494E+06              Line 10( 17) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3740000E+01  0.1151155E-02  0.2192474E+03 -0.3824206E+02 -0.7957474E+02  0.2126494E+06              Line 10( 18) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3960000E+01  0.8467784E-03  0.2089085E+03 -0.5387813E+02 -0.6257137E+02  0.2126494E+06              Line 10( 19) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4180000E+01  0.5899503E-03  0.1955410E+03 -0.6583823E+02 -0.4615681E+02  0.2126494E+06              Line 10( 20) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4400000E+01  0.3776283E-03  0.1799396E+03 -0.7432754E+02 -0.3101871E+02  0.2126494E+06              Line 10( 21) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4620000E+01  0.2062614E-03  0.1628369E+03 -0.7968171E+02 -0.1765558E+02  0.2126494E+06              Line 10( 22) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4840000E+01  0.7195695E-04  0.1448797E+03 -0.8232529E+02 -0.6377002E+01  0.2126494E+06              Line 10( 23) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5060000E+01 -0.2937223E-04  0.1266138E+03 -0.8273471E+02  0.2655037E+01  0.2126494E+06              Line 10( 24) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5280000E+01 -0.1018835E-03  0.1084764E+03 -0.8142835E+02  0.9220982E+01  0.2126494E+06              Line 10( 25) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5500000E+01 -0.1497051E-03  0.9078533E+02 -0.7891620E+02  0.1361672E+02  0.2126494E+06              Line 10( 26) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5720000E+01 -0.1768635E-03  0.7375329E+02 -0.7563436E+02  0.1621816E+02  0.2126494E+06              Line 10( 27) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5940000E+01 -0.1872353E-03  0.5750621E+02 -0.7194149E+02  0.1735337E+02  0.2126494E+06              Line 10( 28) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6160000E+01 -0.1845184E-03  0.4209903E+02 -0.6606470E+02  0.3607199E+02  0.2126494E+06              Line 10( 29) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6380000E+01 -0.1722196E-03  0.2843774E+02 -0.5797847E+02  0.3743925E+02  0.2126494E+06              Line 10( 30) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6600000E+01 -0.1534482E-03  0.1658851E+02 -0.4964407E+02  0.3832800E+02  0.2126494E+06              Line 10( 31) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6820000E+01 -0.1309012E-03  0.6594351E+01 -0.4116687E+02  0.3873746E+02  0.2126494E+06              Line 10( 32) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7040000E+01 -0.1068533E-03 -0.1524914E+01 -0.3265394E+02  0.3865280E+02  0.2126494E+06              Line 10( 33) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7260000E+01 -0.8315246E-04 -0.7773384E+01 -0.2421694E+02  0.3804725E+02  0.2126494E+06              Line 10( 34) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7480000E+01 -0.6122089E-04 -0.1218037E+02 -0.1597495E+02  0.3687988E+02  0.2126494E+06              Line 10( 35) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7700000E+01 -0.4206163E-04 -0.1480236E+02 -0.8058636E+01  0.3508664E+02  0.2126494E+06              Line 10( 36) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7920000E+01 -0.2627146E-04 -0.1572617E+02 -0.6181596E+00  0.3255405E+02  0.2126494E+06              Line 10( 37) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8140000E+01 -0.1406063E-04 -0.1507435E+02  0.6156138E+01  0.2903047E+02  0.2126494E+06              Line 10( 38) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8360000E+01 -0.5280800E-05 -0.1301747E+02  0.1103752E+02  0.1534570E+02  0.2126494E+06              Line 10( 39) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8580000E+01  0.5361970E-06 -0.1021785E+02  0.1254735E+02 -0.1619958E+01  0.2126494E+06              Line 10( 40) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8800000E+01  0.4027565E-05 -0.7496632E+01  0.1097903E+02 -0.1263751E+02  0.2126494E+06              Line 10( 41) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9020000E+01  0.5812665E-05 -0.5387074E+01  0.8906852E+01 -0.6200461E+01  0.2126494E+06              Line 10( 42) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9240000E+01  0.6371642E-05 -0.3577618E+01  0.7435374E+01 -0.7176608E+01  0.2126494E+06              Line 10( 43) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9460000E+01  0.6116337E-05 -0.2115509E+01  0.5848040E+01 -0.7253704E+01  0.2126494E+06              Line 10( 44) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9680000E+01  0.5379532E-05 -0.1004480E+01  0.4313065E+01 -0.6700614E+01  0.2126494E+06              Line 10( 45) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9900000E+01  0.4414103E-05 -0.2177607E+00  0.2942258E+01 -0.5761267E+01  0.2126494E+06              Line 10( 46) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1012000E+02  0.3399110E-05  0.2901133E+00  0.1798211E+01 -0.4639158E+01  0.2126494E+06              Line 10( 47) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1034000E+02  0.2450148E-05  0.5734520E+00  0.9039948E+00 -0.3490079E+01  0.2126494E+06              Line 10( 48) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1056000E+02  0.1631707E-05  0.6878710E+00  0.2537162E+00 -0.2421544E+01  0.2126494E+06              Line 10( 49) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1078000E+02  0.9698287E-06  0.6850872E+00 -0.1773347E+00 -0.1497101E+01  0.2126494E+06              Line 10( 50) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1100000E+02  0.4638791E-06  0.6098437E+00 -0.4238267E+00 -0.7437353E+00  0.2126494E+06              Line 10( 51) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1122000E+02  0.9673277E-07  0.4986034E+00 -0.5233320E+00 -0.1608584E+00  0.2126494E+06              Line 10( 52) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1144000E+02 -0.1569291E-06  0.3795776E+00 -0.5112917E+00  0.2703160E+00  0.2126494E+06              Line 10( 53) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1166000E+02 -0.3241974E-06  0.2736351E+00 -0.4180022E+00  0.5777701E+00  0.2126494E+06              Line 10( 54) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1188000E+02 -0.4291850E-06  0.1956566E+00 -0.2674966E+00  0.7904624E+00  0.2126494E+06              Line 10( 55) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1210000E+02 -0.4896403E-06  0.1559366E+00 -0.1714786E+00  0.8242904E-01  0.2126494E+06              Line 10( 56) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1232000E+02 -0.5146037E-06  0.1202060E+00 -0.1525781E+00  0.8939392E-01  0.2126494E+06              Line 10( 57) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1254000E+02 -0.5122076E-06  0.8880221E-01 -0.1326547E+00  0.9172722E-01  0.2126494E+06              Line 10( 58) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1276000E+02 -0.4895997E-06  0.6183797E-01 -0.1126310E+00  0.9030673E-01  0.2126494E+06              Line 10( 59) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1298000E+02 -0.4529173E-06  0.3924457E-01 -0.9324034E-01  0.8597191E-01  0.2126494E+06              Line 10( 60) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1320000E+02 -0.4073026E-06  0.2081222E-01 -0.7503845E-01  0.7949981E-01  0.2126494E+06              Line 10( 61) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1342000E+02 -0.3569509E-06  0.6227654E-02 -0.5841880E-01  0.7158797E-01  0.2126494E+06              Line 10( 62) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1364000E+02 -0.3051818E-06 -0.4892053E-02 -0.4363132E-01  0.6284368E-01  0.2126494E+06              Line 10( 63) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1386000E+02 -0.2545261E-06 -0.1297013E-01 -0.3080284E-01  0.5377886E-01  0.2126494E+06              Line 10( 64) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1408000E+02 -0.2068225E-06 -0.1844530E-01 -0.1995809E-01  0.4480978E-01  0.2126494E+06              Line 10( 65) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1430000E+02 -0.1633172E-06 -0.2175168E-01 -0.1104034E-01  0.3626068E-01  0.2126494E+06              Line 10( 66) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1452000E+02 -0.1247626E-06 -0.2330305E-01 -0.3930929E-02  0.2837028E-01  0.2126494E+06              Line 10( 67) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1474000E+02 -0.9151191E-07 -0.2348129E-01  0.1532858E-02  0.2130051E-01  0.2126494E+06              Line 10( 68) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1496000E+02 -0.6360567E-07 -0.2262859E-01  0.5542020E-02  0.1514643E-01  0.2126494E+06              Line 10( 69) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1518000E+02 -0.4084980E-07 -0.2104280E-01  0.8241114E-02  0.9390787E-02  0.2126494E+06              Line 10( 70) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1540000E+02 -0.2288337E-07 -0.1900250E-01  0.9866274E-02  0.5383399E-02  0.2126494E+06              Line 10( 71) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1562000E+02 -0.9241997E-08 -0.1670164E-01  0.1070307E-01  0.2223826E-02  0.2126494E+06              Line 10( 72) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1584000E+02  0.5980048E-09 -0.1429315E-01  0.1093151E-01 -0.1471030E-03  0.2126494E+06              Line 10( 73) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1606000E+02  0.7184819E-08 -0.1189178E-01  0.1071667E-01 -0.1805960E-02  0.2126494E+06              Line 10( 74) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1628000E+02  0.1106501E-07 -0.9577815E-02  0.1020554E-01 -0.2840673E-02  0.2126494E+06              Line 10( 75) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1650000E+02  0.1276524E-07 -0.7401340E-02  0.9525042E-02 -0.3345691E-02  0.2126494E+06              Line 10( 76) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1672000E+02  0.1278090E-07 -0.5386797E-02  0.8780992E-02 -0.3418402E-02  0.2126494E+06              Line 10( 77) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1694000E+02  0.1157050E-07 -0.3537704E-02  0.8057722E-02 -0.3156776E-02  0.2126494E+06              Line 10( 78) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1716000E+02  0.9554895E-08 -0.1841399E-02  0.7418080E-02 -0.2658150E-02  0.2126494E+06              Line 10( 79) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1738000E+02  0.7120182E-08 -0.2737488E-03  0.6903589E-02 -0.2019040E-02  0.2126494E+06              Line 10( 80) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1760000E+02  0.4623162E-08  0.1196180E-02  0.6534558E-02 -0.1335788E-02  0.2126494E+06              Line 10( 81) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1782000E+02  0.2398399E-08  0.2601457E-02  0.6309978E-02 -0.7058530E-03  0.2126494E+06              Line 10( 82) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1804000E+02  0.7657394E-09  0.3972570E-02 -0.1846081E-03 -0.5833584E-01  0.2126494E+06              Line 10( 83) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1826000E+02  0.3725528E-10  0.2520229E-02 -0.7053831E-02 -0.4111639E-02  0.2126494E+06              Line 10( 84) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1848000E+02 -0.1176130E-09  0.8688850E-03 -0.5632153E-02  0.1703598E-01  0.2126494E+06              Line 10( 85) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1870000E+02 -0.7471903E-10  0.4208212E-04 -0.2281767E-02  0.1342207E-01  0.2126494E+06              Line 10( 86) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1892000E+02 -0.2224698E-10 -0.1350926E-03 -0.2798782E-03  0.4776921E-02  0.2126494E+06              Line 10( 87) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1914000E+02 -0.5226109E-12 -0.8106427E-04  0.2599614E-03  0.1307117E-03  0.2126494E+06              Line 10( 88) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1936000E+02  0.2751151E-11 -0.2070953E-04  0.1878473E-03 -0.7862947E-03  0.2126494E+06              Line 10( 89) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1958000E+02  0.1311326E-11  0.1588534E-05  0.5493641E-04 -0.4219859E-03  0.2126494E+06              Line 10( 90) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1980000E+02  0.2330587E-12  0.3462486E-05 -0.6624079E-06 -0.8345794E-04  0.2126494E+06              Line 10( 91) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2002000E+02 -0.5713043E-13  0.1297074E-05 -0.7552586E-05  0.2081996E-04  0.2126494E+06              Line 10( 92) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2024000E+02 -0.5209943E-13  0.1393485E-06 -0.3164867E-05  0.1906839E-04  0.2126494E+06              Line 10( 93) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2046000E+02 -0.1535206E-13 -0.9546715E-07 -0.4466166E-06  0.5642977E-05  0.2126494E+06              Line 10( 94) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2068000E+02 -0.3334480E-15 -0.5716275E-07  0.1876508E-06  0.1230899E-06  0.2126494E+06              Line 10( 95) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2090000E+02  0.1674652E-14 -0.1290080E-07  0.1329008E-06 -0.6208175E-06  0.2126494E+06              Line 10( 96) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2112000E+02  0.7464705E-15  0.1313587E-08  0.3404181E-07 -0.2779003E-06  0.2126494E+06              Line 10( 97) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2134000E+02  0.1172674E-15  0.2077598E-08 -0.1349763E-08 -0.4384127E-07  0.2126494E+06              Line 10( 98) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2156000E+02 -0.3906476E-16  0.7196915E-09 -0.4559039E-08  0.1466603E-07  0.2126494E+06              Line 10( 99) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2178000E+02 -0.3159183E-16  0.7162087E-10 -0.1635663E-08  0.1191012E-07  0.2126494E+06              Line 10(100) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2200000E+02 -0.7817653E-17  0.0000000E+00  0.0000000E+00  0.2959540E-08  0.2126494E+06              Line 10(101) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
    0                                                                                                   Line 11: Num. points on Ytop vs. Length curve for load case 1
  0.0000000E+00  0.8527795E-02 -0.4307808E+03  0.2000000E+03 -0.1196649E+02  0.2126494E+06              Line 10(  1) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2200000E+00  0.8478771E-02 -0.3870458E+03  0.1972317E+03 -0.1320011E+02  0.2126494E+06              Line 10(  2) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4400000E+00  0.8341653E-02 -0.3439058E+03  0.1941952E+03 -0.1440453E+02  0.2126494E+06              Line 10(  3) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6600000E+00  0.8126262E-02 -0.3014237E+03  0.1908979E+03 -0.1557031E+02  0.2126494E+06              Line 10(  4) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8800000E+00  0.7842264E-02 -0.2596610E+03  0.1873495E+03 -0.1668804E+02  0.2126494E+06              Line 10(  5) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1100000E+01  0.7499167E-02 -0.2186764E+03  0.1835615E+03 -0.1774832E+02  0.2126494E+06              Line 10(  6) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1320000E+01  0.7106298E-02 -0.1785259E+03  0.1795476E+03 -0.1874167E+02  0.2126494E+06              Line 10(  7) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1540000E+01  0.6672795E-02 -0.1392623E+03  0.1753236E+03 -0.1965853E+02  0.2126494E+06              Line 10(  8) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1760000E+01  0.6207596E-02 -0.1009342E+03  0.1709073E+03 -0.2048928E+02  0.2126494E+06              Line 10(  9) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1980000E+01  0.5719424E-02 -0.6358634E+02  0.1663189E+03 -0.2122419E+02  0.2126494E+06              Line 10( 10) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2200000E+01  0.5216779E-02 -0.2725850E+02  0.1615803E+03 -0.2185355E+02  0.2126494E+06              Line 10( 11) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2420000E+01  0.4707930E-02  0.8014737E+01  0.1567160E+03 -0.2236775E+02  0.2126494E+06              Line 10( 12) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2640000E+01  0.4200906E-02  0.4220446E+02  0.1517522E+03 -0.2275754E+02  0.2126494E+06              Line 10( 13) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2860000E+01  0.3703487E-02  0.7528792E+02  0.1467173E+03 -0.2301442E+02  0.2126494E+06              Line 10( 14) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3080000E+01  0.3223204E-02  0.1072489E+03  0.1284427E+03 -0.1431181E+03  0.2126494E+06              Line 10( 15) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3300000E+01  0.2767331E-02  0.1322708E+03  0.9763460E+02 -0.1369554E+03  0.2126494E+06              Line 10( 16) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3520000E+01  0.2341564E-02  0.1506489E+03  0.6849486E+02 -0.1279514E+03  0.2126494E+06              Line 10( 17) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3740000E+01  0.1950085E-02  0.1628171E+03  0.4160298E+02 -0.1165203E+03  0.2126494E+06              Line 10( 18) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3960000E+01  0.1595665E-02  0.1693272E+03  0.1742649E+02 -0.1032660E+03  0.2126494E+06              Line 10( 19) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4180000E+01  0.1279783E-02  0.1708199E+03 -0.3710929E+01 -0.8889241E+02  0.2126494E+06              Line 10( 20) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4400000E+01  0.1002782E-02  0.1679908E+03 -0.2164245E+02 -0.7412138E+02  0.2126494E+06              Line 10( 21) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4620000E+01  0.7640155E-03  0.1615551E+03 -0.3635459E+02 -0.5962536E+02  0.2126494E+06              Line 10( 22) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4840000E+01  0.5620199E-03  0.1522152E+03 -0.4797105E+02 -0.4597881E+02  0.2126494E+06              Line 10( 23) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5060000E+01  0.3946693E-03  0.1406326E+03 -0.5672786E+02 -0.3362857E+02  0.2126494E+06              Line 10( 24) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5280000E+01  0.2593272E-03  0.1274063E+03 -0.6294398E+02 -0.2288167E+02  0.2126494E+06              Line 10( 25) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5500000E+01  0.1529835E-03  0.1130581E+03 -0.6699076E+02 -0.1390723E+02  0.2126494E+06              Line 10( 26) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5720000E+01  0.7237224E-04  0.9802383E+02 -0.6926289E+02 -0.6748440E+01  0.2126494E+06              Line 10( 27) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5940000E+01  0.1407168E-04  0.8265184E+02 -0.7015270E+02 -0.1340813E+01  0.2126494E+06              Line 10( 28) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6160000E+01 -0.2541693E-04  0.6720554E+02 -0.6787460E+02  0.2205084E+02  0.2126494E+06              Line 10( 29) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6380000E+01 -0.4960926E-04  0.5281885E+02 -0.6242699E+02  0.2747294E+02  0.2126494E+06              Line 10( 30) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6600000E+01 -0.6177976E-04  0.3975585E+02 -0.5604253E+02  0.3056758E+02  0.2126494E+06              Line 10( 31) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6820000E+01 -0.6490166E-04  0.2816779E+02 -0.4910076E+02  0.3253941E+02  0.2126494E+06              Line 10( 32) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7040000E+01 -0.6161243E-04  0.1815143E+02 -0.4181281E+02  0.3371465E+02  0.2126494E+06              Line 10( 33) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7260000E+01 -0.5419185E-04  0.9764792E+01 -0.3434034E+02  0.3421694E+02  0.2126494E+06              Line 10( 34) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7480000E+01 -0.4454876E-04  0.3033146E+01 -0.2682620E+02  0.3409341E+02  0.2126494E+06              Line 10( 35) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7700000E+01 -0.3421532E-04 -0.2048724E+01 -0.1940726E+02  0.3335150E+02  0.2126494E+06              Line 10( 36) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7920000E+01 -0.2434817E-04 -0.5516148E+01 -0.1222210E+02  0.3196813E+02  0.2126494E+06              Line 10( 37) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8140000E+01 -0.1573653E-04 -0.7435688E+01 -0.5418953E+01  0.2987867E+02  0.2126494E+06              Line 10( 38) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8360000E+01 -0.8817278E-05 -0.7908253E+01  0.6861763E+00  0.2562250E+02  0.2126494E+06              Line 10( 39) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8580000E+01 -0.3697984E-05 -0.7139790E+01  0.4733610E+01  0.1117235E+02  0.2126494E+06              Line 10( 40) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8800000E+01 -0.2037397E-06 -0.5829772E+01  0.6032889E+01  0.6392850E+00  0.2126494E+06              Line 10( 41) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9020000E+01  0.1963622E-05 -0.4488149E+01  0.5872802E+01 -0.2094626E+01  0.2126494E+06              Line 10( 42) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9240000E+01  0.3109459E-05 -0.3247395E+01  0.5257141E+01 -0.3502295E+01  0.2126494E+06              Line 10( 43) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9460000E+01  0.3516175E-05 -0.2175783E+01  0.4413185E+01 -0.4170027E+01  0.2126494E+06              Line 10( 44) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9680000E+01  0.3427672E-05 -0.1305753E+01  0.3484845E+01 -0.4269425E+01  0.2126494E+06              Line 10( 45) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9900000E+01  0.3041974E-05 -0.6422144E+00  0.2578468E+01 -0.3970371E+01  0.2126494E+06              Line 10( 46) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1012000E+02  0.2510105E-05 -0.1707685E+00  0.1764886E+01 -0.3425830E+01  0.2126494E+06              Line 10( 47) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1034000E+02  0.1939367E-05  0.1348866E+00  0.1084169E+01 -0.2762504E+01  0.2126494E+06              Line 10( 48) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1056000E+02  0.1399331E-05  0.3068212E+00  0.5518582E+00 -0.2076685E+01  0.2126494E+06              Line 10( 49) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1078000E+02  0.9291291E-06  0.3782094E+00  0.1656526E+00 -0.1434274E+01  0.2126494E+06              Line 10( 50) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1100000E+02  0.5450090E-06  0.3801356E+00 -0.8823664E-01 -0.8738106E+00  0.2126494E+06              Line 10( 51) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1122000E+02  0.2474096E-06  0.3397261E+00 -0.2296121E+00 -0.4114213E+00  0.2126494E+06              Line 10( 52) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1144000E+02  0.2713340E-07  0.2793652E+00 -0.2800097E+00 -0.4673824E-01  0.2126494E+06              Line 10( 53) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1166000E+02 -0.1295580E-06  0.2167103E+00 -0.2597527E+00  0.2308925E+00  0.2126494E+06              Line 10( 54) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1188000E+02 -0.2369251E-06  0.1652060E+00 -0.1863546E+00  0.4363628E+00  0.2126494E+06              Line 10( 55) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1210000E+02 -0.3066905E-06  0.1348029E+00 -0.1326754E+00  0.5163016E-01  0.2126494E+06              Line 10( 56) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1232000E+02 -0.3457742E-06  0.1068833E+00 -0.1203888E+00  0.6006587E-01  0.2126494E+06              Line 10( 57) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1254000E+02 -0.3605308E-06  0.8185868E-01 -0.1066795E+00  0.6456462E-01  0.2126494E+06              Line 10( 58) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1276000E+02 -0.3566560E-06  0.5994973E-01 -0.9234099E-01  0.6578524E-01  0.2126494E+06              Line 10( 59) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1298000E+02 -0.3391363E-06  0.4121795E-01 -0.7802345E-01  0.6437421E-01  0.2126494E+06              Line 10( 60) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1320000E+02 -0.3122352E-06  0.2559720E-01 -0.6423845E-01  0.6094398E-01  0.2126494E+06              Line 10( 61) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1342000E+02 -0.2795081E-06  0.1292322E-01 -0.5136840E-01  0.5605650E-01  0.2126494E+06              Line 10( 62) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1364000E+02 -0.2438396E-06  0.2960902E-02 -0.3967887E-01  0.5021197E-01  0.2126494E+06              Line 10( 63) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1386000E+02 -0.2074972E-06 -0.4571491E-02 -0.2933292E-01  0.4384211E-01  0.2126494E+06              Line 10( 64) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1408000E+02 -0.1721953E-06 -0.9981405E-02 -0.2040646E-01  0.3730751E-01  0.2126494E+06              Line 10( 65) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1430000E+02 -0.1391652E-06 -0.1358450E-01 -0.1290382E-01  0.3089830E-01  0.2126494E+06              Line 10( 66) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1452000E+02 -0.1092270E-06 -0.1569057E-01 -0.6772877E-02  0.2483757E-01  0.2126494E+06              Line 10( 67) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1474000E+02 -0.8286000E-07 -0.1659272E-01 -0.1919211E-02  0.1928667E-01  0.2126494E+06              Line 10( 68) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1496000E+02 -0.6026961E-07 -0.1655950E-01  0.1781044E-02  0.1435201E-01  0.2126494E+06              Line 10( 69) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1518000E+02 -0.4144824E-07 -0.1582976E-01  0.4407885E-02  0.9528361E-02  0.2126494E+06              Line 10( 70) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1540000E+02 -0.2622981E-07 -0.1463705E-01  0.6134777E-02  0.6170660E-02  0.2126494E+06              Line 10( 71) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1562000E+02 -0.1434283E-07 -0.1314402E-01  0.7193181E-02  0.3451197E-02  0.2126494E+06              Line 10( 72) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1584000E+02 -0.5447492E-08 -0.1148244E-01  0.7720216E-02  0.1340027E-02  0.2126494E+06              Line 10( 73) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1606000E+02  0.8343882E-09 -0.9754709E-02  0.7844549E-02 -0.2097299E-03  0.2126494E+06              Line 10( 74) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1628000E+02  0.4896052E-08 -0.8036014E-02  0.7683215E-02 -0.1256942E-02  0.2126494E+06              Line 10( 75) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1650000E+02  0.7128681E-08 -0.6377242E-02  0.7339429E-02 -0.1868383E-02  0.2126494E+06              Line 10( 76) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1672000E+02  0.7909820E-08 -0.4808173E-02  0.6901194E-02 -0.2115574E-02  0.2126494E+06              Line 10( 77) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1694000E+02  0.7596597E-08 -0.3340950E-02  0.6440497E-02 -0.2072578E-02  0.2126494E+06              Line 10( 78) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1716000E+02  0.6522958E-08 -0.1973660E-02  0.6012899E-02 -0.1814672E-02  0.2126494E+06              Line 10( 79) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1738000E+02  0.5000105E-08 -0.6939763E-03  0.5657321E-02 -0.1417859E-02  0.2126494E+06              Line 10( 80) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1760000E+02  0.3319300E-08  0.5171626E-03  0.5395860E-02 -0.9590578E-03  0.2126494E+06              Line 10( 81) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1782000E+02  0.1756203E-08  0.1681824E-02  0.5233510E-02 -0.5168537E-03  0.2126494E+06              Line 10( 82) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1804000E+02  0.5758976E-09  0.2821279E-02  0.3506003E-03 -0.4387323E-01  0.2126494E+06              Line 10( 83) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1826000E+02  0.3772800E-10  0.1836948E-02 -0.4933475E-02 -0.4163811E-02  0.2126494E+06              Line 10( 84) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1848000E+02 -0.8234375E-10  0.6508790E-03 -0.4079490E-02  0.1192731E-01  0.2126494E+06              Line 10( 85) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1870000E+02 -0.5427242E-10  0.4201811E-04 -0.1695078E-02  0.9749166E-02  0.2126494E+06              Line 10( 86) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1892000E+02 -0.1663757E-10 -0.9498795E-04 -0.2296990E-03  0.3572457E-02  0.2126494E+06              Line 10( 87) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1914000E+02 -0.6224238E-12 -0.5907627E-04  0.1803957E-03  0.1556762E-03  0.2126494E+06              Line 10( 88) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1936000E+02  0.1946692E-11 -0.1562315E-04  0.1363187E-03 -0.5563758E-03  0.2126494E+06              Line 10( 89) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1958000E+02  0.9599065E-12  0.9031712E-06  0.4113852E-04 -0.3088988E-03  0.2126494E+06              Line 10( 90) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1980000E+02  0.1786872E-12  0.2478685E-05  0.1210164E-06 -0.6398758E-04  0.2126494E+06              Line 10( 91) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2002000E+02 -0.3837200E-13  0.9569175E-06 -0.5379393E-05  0.1398385E-04  0.2126494E+06              Line 10( 92) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2024000E+02 -0.3763229E-13  0.1118599E-06 -0.2326093E-05  0.1377342E-04  0.2126494E+06              Line 10( 93) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2046000E+02 -0.1143277E-13 -0.6657702E-07 -0.3487577E-06  0.4202358E-05  0.2126494E+06              Line 10( 94) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2068000E+02 -0.3864755E-15 -0.4161218E-07  0.1291948E-06  0.1426647E-06  0.2126494E+06              Line 10( 95) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2090000E+02  0.1188691E-14 -0.9737629E-08  0.9641477E-07 -0.4406647E-06  0.2126494E+06              Line 10( 96) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2112000E+02  0.5475276E-15  0.8098552E-09  0.2551962E-07 -0.2038367E-06  0.2126494E+06              Line 10( 97) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2134000E+02  0.9069122E-16  0.1491550E-08 -0.6320353E-09 -0.3390556E-07  0.2126494E+06              Line 10( 98) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2156000E+02 -0.2666138E-16  0.5320468E-09 -0.3260608E-08  0.1000944E-07  0.2126494E+06              Line 10( 99) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2178000E+02 -0.2291767E-16  0.5693961E-10 -0.1209174E-08  0.8639960E-08  0.2126494E+06              Line 10(100) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2200000E+02 -0.6214233E-17  0.0000000E+00  0.0000000E+00  0.2352531E-08  0.2126494E+06              Line 10(101) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
    0                                                                                                   Line 11: Num. points on Ytop vs. Length curve for load case 2
  0.1000000E+03  0.1281252E-01  0.2275610E+03  0.1000000E+03 -0.4037558E-02                             Line 13: TopV(kN),  TopY(m),  Max Moment(kN-m),   Max Shear(kN),  Rotation(rad)
  0.2000000E+03  0.8527795E-02 -0.4307808E+03  0.2000000E+03  0.2759787E-16                             Line 13: TopV(kN),  TopY(m),  Max Moment(kN-m),   Max Shear(kN),  Rotation(rad)
    0    0    0                                                                                         Line 16: Number pushover steps computed, pushover BC type
    0  0.0000000E+00  0.0000000E+00                                                                     Line 18: Number of buckling points computed, Vtop, Mtop
