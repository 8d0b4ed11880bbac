    3    2    0
    1                                                                                                   Line 2 : Total number of sections
    1                                                                                                   Line 3a : Number of axial thrusts for conventional analysis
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
    4                                                                                                   Line 6 : number of output p-y curves
  0.1500000E+01   17                                                                                    Line 7:  Weak rock p-y curve depth (m), no. p-y points on curve no. 1
  0.0000000E+00  0.0000000E+00                                                                          Line 8(1): y(m), p(kN/m), for weak rock
  0.3222908E-05  0.1031787E+04                                                                          Line 8(2): y(m), p(kN/m), for weak rock
  0.1007585E-03  0.2439767E+04                                                                          Line 8(3): y(m), p(kN/m), for weak rock
  0.1982940E-03  0.2889717E+04                                                                          Line 8(4): y(m), p(kN/m), for weak rock
  0.2958295E-03  0.3193657E+04                                                                          Line 8(5): y(m), p(kN/m), for weak rock
  0.3933651E-03  0.3429469E+04                                                                          Line 8(6): y(m), p(kN/m), for weak rock
  0.4909006E-03  0.3624736E+04                                                                          Line 8(7): y(m), p(kN/m), for weak rock
  0.9785783E-03  0.4307020E+04                                                                          Line 8(8): y(m), p(kN/m), for weak rock
  0.1466256E-02  0.4765192E+04                                                                          Line 8(9): y(m), p(kN/m), for weak rock
  0.1953934E-02  0.5119828E+04                                                                          Line 8(10): y(m), p(kN/m), for weak rock
  0.2441611E-02  0.5413113E+04                                                                          Line 8(11): y(m), p(kN/m), for weak rock
  0.2929289E-02  0.5665243E+04                                                                          Line 8(12): y(m), p(kN/m), for weak rock
  0.3416967E-02  0.5887598E+04                                                                          Line 8(13): y(m), p(kN/m), for weak rock
  0.3904645E-02  0.6087281E+04                                                                          Line 8(14): y(m), p(kN/m), for weak rock
  0.4392322E-02  0.6269047E+04                                                                          Line 8(15): y(m), p(kN/m), for weak rock
  0.4880000E-02  0.6436250E+04                                                                          Line 8(16): y(m), p(kN/m), for weak rock
  0.6100000E-02  0.6436250E+04                                                                          Line 8(17): y(m), p(kN/m), for weak rock
  0.5500000E+01   17                                                                                    Line 7:  Stiff clay w/o free water p-y curve depth (m), no. p-y points on curve no. 2
  0.0000000E+00  0.0000000E+00                                                                          Line 8(1): y(m), p(kN/m), for stiff clay w/o water
  0.1464000E-05  0.2911831E+02                                                                          Line 8(2): y(m), p(kN/m), for stiff clay w/o water
  0.7320000E-05  0.4354204E+02                                                                          Line 8(3): y(m), p(kN/m), for stiff clay w/o water
  0.1464000E-04  0.5178050E+02                                                                          Line 8(4): y(m), p(kN/m), for stiff clay w/o water
  0.7320000E-04  0.7742991E+02                                                                          Line 8(5): y(m), p(kN/m), for stiff clay w/o water
  0.1464000E-03  0.9208020E+02                                                                          Line 8(6): y(m), p(kN/m), for stiff clay w/o water
  0.7320000E-03  0.1376920E+03                                                                          Line 8(7): y(m), p(kN/m), for stiff clay w/o water
  0.1464000E-02  0.1637443E+03                                                                          Line 8(8): y(m), p(kN/m), for stiff clay w/o water
  0.3660000E-02  0.2058976E+03                                                                          Line 8(9): y(m), p(kN/m), for stiff clay w/o water
  0.7320000E-02  0.2448549E+03                                                                          Line 8(10): y(m), p(kN/m), for stiff clay w/o water
  0.1098000E-01  0.2709765E+03                                                                          Line 8(11): y(m), p(kN/m), for stiff clay w/o water
  0.1464000E-01  0.2911831E+03                                                                          Line 8(12): y(m), p(kN/m), for stiff clay w/o water
  0.3660000E-01  0.3661434E+03                                                                          Line 8(13): y(m), p(kN/m), for stiff clay w/o water
  0.7320000E-01  0.4354204E+03                                                                          Line 8(14): y(m), p(kN/m), for stiff clay w/o water
  0.1464000E+00  0.5178050E+03                                                                          Line 8(15): y(m), p(kN/m), for stiff clay w/o water
  0.1500600E+00  0.5178050E+03                                                                          Line 8(16): y(m), p(kN/m), for stiff clay w/o water
  0.1537200E+00  0.5178050E+03                                                                          Line 8(17): y(m), p(kN/m), for stiff clay w/o water
  0.1000000E+02   17                                                                                    Line 7:  Stiff clay w/o free water with k p-y curve depth (m), no. p-y points on curve no. 3
  0.0000000E+00  0.0000000E+00                                                                          Line 8(1): y(m), p(kN/m), for stiff clay w/o water with k
  0.1220000E-05  0.3306200E+01                                                                          Line 8(2): y(m), p(kN/m), for stiff clay w/o water with k
  0.6100000E-05  0.1653100E+02                                                                          Line 8(3): y(m), p(kN/m), for stiff clay w/o water with k
  0.1220000E-04  0.3306200E+02                                                                          Line 8(4): y(m), p(kN/m), for stiff clay w/o water with k
  0.6100000E-04  0.1026183E+03                                                                          Line 8(5): y(m), p(kN/m), for stiff clay w/o water with k
  0.1220000E-03  0.1220344E+03                                                                          Line 8(6): y(m), p(kN/m), for stiff clay w/o water with k
  0.6100000E-03  0.1824840E+03                                                                          Line 8(7): y(m), p(kN/m), for stiff clay w/o water with k
  0.1220000E-02  0.2170113E+03                                                                          Line 8(8): y(m), p(kN/m), for stiff clay w/o water with k
  0.3050000E-02  0.2728773E+03                                                                          Line 8(9): y(m), p(kN/m), for stiff clay w/o water with k
  0.6100000E-02  0.3245076E+03                                                                          Line 8(10): y(m), p(kN/m), for stiff clay w/o water with k
  0.9150000E-02  0.3591267E+03                                                                          Line 8(11): y(m), p(kN/m), for stiff clay w/o water with k
  0.1220000E-01  0.3859067E+03                                                                          Line 8(12): y(m), p(kN/m), for stiff clay w/o water with k
  0.3050000E-01  0.4852520E+03                                                                          Line 8(13): y(m), p(kN/m), for stiff clay w/o water with k
  0.6100000E-01  0.5770652E+03                                                                          Line 8(14): y(m), p(kN/m), for stiff clay w/o water with k
  0.1220000E+00  0.6862500E+03                                                                          Line 8(15): y(m), p(kN/m), for stiff clay w/o water with k
  0.1250500E+00  0.6862500E+03                                                                          Line 8(16): y(m), p(kN/m), for stiff clay w/o water with k
  0.1281000E+00  0.6862500E+03                                                                          Line 8(17): y(m), p(kN/m), for stiff clay w/o water with k
  0.1500000E+02   17                                                                                    Line 7:  p-y curve depth in liquefied sand, no. p-y points on curve no. 4
  0.0000000E+00  0.0000000E+00                                                                          Line 8( 1): y, p, for liquefied sand
  0.4748739E-04  0.4721457E+01                                                                          Line 8( 2): y, p, for liquefied sand
  0.9497478E-04  0.8881947E+01                                                                          Line 8( 3): y, p, for liquefied sand
  0.1424622E-03  0.1285407E+02                                                                          Line 8( 4): y, p, for liquefied sand
  0.1899496E-03  0.1670861E+02                                                                          Line 8( 5): y, p, for liquefied sand
  0.2374369E-03  0.2047801E+02                                                                          Line 8( 6): y, p, for liquefied sand
  0.2849243E-03  0.2418092E+02                                                                          Line 8( 7): y, p, for liquefied sand
  0.3324117E-03  0.2782944E+02                                                                          Line 8( 8): y, p, for liquefied sand
  0.3798991E-03  0.3143203E+02                                                                          Line 8( 9): y, p, for liquefied sand
  0.4273865E-03  0.3499495E+02                                                                          Line 8(10): y, p, for liquefied sand
  0.4748739E-03  0.3852298E+02                                                                          Line 8(11): y, p, for liquefied sand
  0.5223613E-03  0.4201992E+02                                                                          Line 8(12): y, p, for liquefied sand
  0.5698487E-03  0.4548885E+02                                                                          Line 8(13): y, p, for liquefied sand
  0.6173361E-03  0.4893230E+02                                                                          Line 8(14): y, p, for liquefied sand
  0.6648235E-03  0.5235240E+02                                                                          Line 8(15): y, p, for liquefied sand
  0.7123108E-03  0.5575097E+02                                                                          Line 8(16): y, p, for liquefied sand
  0.7479264E-03  0.5575097E+02                                                                          Line 8(17): y, p, for liquefied sand
    1  101    2                                                                                         Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI
  0.0000000E+00  0.9721118E-04  0.3602422E-13  0.3000000E+03 -0.5357011E+03  0.2126494E+06              Line 10(  1) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2000000E+00  0.5598234E-04  0.4928598E+02  0.1781152E+03 -0.6831474E+03  0.2126494E+06              Line 10(  2) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4000000E+00  0.2402434E-04  0.7124606E+02  0.3682390E+02 -0.7297652E+03  0.2126494E+06              Line 10(  3) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6000000E+00  0.5467941E-05  0.6401554E+02 -0.9908774E+02 -0.6293511E+03  0.2126494E+06              Line 10(  4) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8000000E+00 -0.1046944E-05  0.3161097E+02 -0.1411118E+03  0.2091103E+03  0.2126494E+06              Line 10(  5) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1000000E+01 -0.1615710E-05  0.7570809E+01 -0.8245380E+02  0.3774699E+03  0.2126494E+06              Line 10(  6) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1200000E+01 -0.7603845E-06 -0.1370554E+01 -0.2432103E+02  0.2038578E+03  0.2126494E+06              Line 10(  7) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1400000E+01 -0.1628644E-06 -0.2157603E+01  0.1002068E+01  0.4937314E+02  0.2126494E+06              Line 10(  8) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1600000E+01  0.2880403E-07 -0.9697269E+00  0.4963518E+01 -0.9758639E+01  0.2126494E+06              Line 10(  9) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1800000E+01  0.3806394E-07 -0.1721961E+00  0.2560194E+01 -0.1427460E+02  0.2126494E+06              Line 10( 10) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2000000E+01  0.1493323E-07  0.5435058E-01  0.5602930E+00 -0.5724406E+01  0.2126494E+06              Line 10( 11) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2200000E+01  0.2026036E-08  0.5192107E-01 -0.9048763E-01 -0.7834005E+00  0.2126494E+06              Line 10( 12) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2400000E+01 -0.1114653E-08  0.1815553E-01 -0.1253562E+00  0.4347146E+00  0.2126494E+06              Line 10( 13) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2600000E+01 -0.8402308E-09  0.1778579E-02 -0.4883569E-01  0.3304908E+00  0.2126494E+06              Line 10( 14) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2800000E+01 -0.2312529E-09 -0.1378742E-02 -0.6613573E-02  0.9173032E-01  0.2126494E+06              Line 10( 15) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3000000E+01  0.1183796E-09 -0.8668501E-03  0.1909109E-02 -0.6503494E-02  0.2126494E+06              Line 10( 16) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3200000E+01  0.3049549E-09 -0.6150982E-03  0.1170985E-02 -0.8777492E-03  0.2126494E+06              Line 10( 17) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3400000E+01  0.3758284E-09 -0.3984562E-03  0.9713130E-03 -0.1118970E-02  0.2126494E+06              Line 10( 18) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3600000E+01  0.3717512E-09 -0.2265730E-03  0.7450276E-03 -0.1143885E-02  0.2126494E+06              Line 10( 19) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.3800000E+01  0.3250548E-09 -0.1004451E-03  0.5273587E-03 -0.1032803E-02  0.2126494E+06              Line 10( 20) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4000000E+01  0.2594645E-09 -0.1562946E-04  0.3390195E-03 -0.8505893E-03  0.2126494E+06              Line 10( 21) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4200000E+01  0.1909342E-09  0.3516266E-04  0.1894285E-03 -0.6453203E-03  0.2126494E+06              Line 10( 22) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4400000E+01  0.1290181E-09  0.6014195E-04  0.7997256E-04 -0.4492393E-03  0.2126494E+06              Line 10( 23) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4600000E+01  0.7841484E-10  0.6715168E-04  0.6938510E-05 -0.2811012E-03  0.2126494E+06              Line 10( 24) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.4800000E+01  0.4044306E-10  0.6291736E-04 -0.3608795E-04 -0.1491634E-03  0.2126494E+06              Line 10( 25) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5000000E+01  0.1430621E-10  0.5271650E-04 -0.5642962E-04 -0.5425336E-04  0.2126494E+06              Line 10( 26) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5200000E+01 -0.1914499E-11  0.4034551E-04 -0.6110888E-04  0.7460767E-05  0.2126494E+06              Line 10( 27) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5400000E+01 -0.1054610E-10  0.2827295E-04 -0.5614194E-04  0.4220861E-04  0.2126494E+06              Line 10( 28) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5600000E+01 -0.1385947E-10  0.1788873E-04 -0.4622728E-04  0.5693801E-04  0.2126494E+06              Line 10( 29) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.5800000E+01 -0.1380792E-10  0.9782037E-05 -0.3471371E-04  0.5819770E-04  0.2126494E+06              Line 10( 30) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6000000E+01 -0.1191634E-10  0.4003249E-05 -0.2374370E-04  0.5150242E-04  0.2126494E+06              Line 10( 31) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6200000E+01 -0.9271733E-11  0.2845572E-06 -0.1448625E-04  0.4107212E-04  0.2126494E+06              Line 10( 32) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6400000E+01 -0.6573601E-11 -0.1791249E-05 -0.7395756E-05  0.2983277E-04  0.2126494E+06              Line 10( 33) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6600000E+01 -0.4212410E-11 -0.2673745E-05 -0.2470956E-05  0.1941523E-04  0.2126494E+06              Line 10( 34) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.6800000E+01 -0.2354157E-11 -0.2779632E-05  0.5596601E-06  0.1089093E-04  0.2126494E+06              Line 10( 35) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7000000E+01 -0.1018762E-11 -0.2449881E-05  0.2121811E-05  0.4730574E-05  0.2126494E+06              Line 10( 36) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7200000E+01 -0.1441972E-12 -0.1930908E-05  0.2662073E-05  0.6720529E-06  0.2126494E+06              Line 10( 37) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7400000E+01  0.3671583E-12 -0.1385052E-05  0.2557527E-05 -0.1717511E-05  0.2126494E+06              Line 10( 38) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7600000E+01  0.6179814E-12 -0.9078967E-06  0.2095631E-05 -0.2901451E-05  0.2126494E+06              Line 10( 39) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.7800000E+01  0.6980264E-12 -0.5467995E-06  0.1476559E-05 -0.3289271E-05  0.2126494E+06              Line 10( 40) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8000000E+01  0.6752167E-12 -0.3172731E-06  0.1001245E-05 -0.1463870E-05  0.2126494E+06              Line 10( 41) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8200000E+01  0.5927271E-12 -0.1463015E-06  0.7231423E-06 -0.1317158E-05  0.2126494E+06              Line 10( 42) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8400000E+01  0.4827177E-12 -0.2801619E-07  0.4815406E-06 -0.1098858E-05  0.2126494E+06              Line 10( 43) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8600000E+01  0.3674383E-12  0.4631477E-07  0.2860196E-06 -0.8563517E-06  0.2126494E+06              Line 10( 44) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.8800000E+01  0.2608709E-12  0.8639165E-07  0.1381719E-06 -0.6221250E-06  0.2126494E+06              Line 10( 45) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9000000E+01  0.1705540E-12  0.1015835E-06  0.3436129E-07 -0.4159813E-06  0.2126494E+06              Line 10( 46) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9200000E+01  0.9934535E-13  0.1001362E-06 -0.3200563E-07 -0.2476878E-06  0.2126494E+06              Line 10( 47) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9400000E+01  0.4697257E-13  0.8878128E-07 -0.6874020E-07 -0.1196579E-06  0.2126494E+06              Line 10( 48) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9600000E+01  0.1129981E-13  0.7264009E-07 -0.8364575E-07 -0.2939759E-07  0.2126494E+06              Line 10( 49) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.9800000E+01 -0.1070913E-13  0.5532298E-07 -0.8374138E-07  0.2844130E-07  0.2126494E+06              Line 10( 50) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1000000E+02 -0.2231165E-13  0.3914353E-07 -0.7485079E-07  0.6046456E-07  0.2126494E+06              Line 10( 51) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1020000E+02 -0.2655115E-13  0.2538267E-07 -0.6146507E-07  0.7339269E-07  0.2126494E+06              Line 10( 52) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1040000E+02 -0.2601610E-13  0.1455751E-07 -0.4679342E-07  0.7332377E-07  0.2126494E+06              Line 10( 53) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1060000E+02 -0.2274273E-13  0.6665297E-08 -0.3292797E-07  0.6533077E-07  0.2126494E+06              Line 10( 54) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1080000E+02 -0.1821561E-13  0.1386319E-08 -0.2106355E-07  0.5331343E-07  0.2126494E+06              Line 10( 55) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1100000E+02 -0.1342771E-13 -0.1760122E-08 -0.1172940E-07  0.4002800E-07  0.2126494E+06              Line 10( 56) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1120000E+02 -0.8970895E-14 -0.3305443E-08 -0.5003759E-08  0.2722846E-07  0.2126494E+06              Line 10( 57) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1140000E+02 -0.5135846E-14 -0.3761625E-08 -0.6942444E-09  0.1586668E-07  0.2126494E+06              Line 10( 58) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1160000E+02 -0.2008370E-14 -0.3583141E-08  0.1523775E-08  0.6313511E-08  0.2126494E+06              Line 10( 59) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1180000E+02  0.4451070E-15 -0.3152116E-08  0.2012790E-08 -0.1423363E-08  0.2126494E+06              Line 10( 60) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1200000E+02  0.2305661E-14 -0.2778025E-08  0.1860580E-08 -0.9873512E-10  0.2126494E+06              Line 10( 61) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1220000E+02  0.3643661E-14 -0.2407884E-08  0.1831492E-08 -0.1921397E-09  0.2126494E+06              Line 10( 62) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1240000E+02  0.4528730E-14 -0.2045428E-08  0.1782923E-08 -0.2935589E-09  0.2126494E+06              Line 10( 63) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1260000E+02  0.5029048E-14 -0.1694715E-08  0.1713574E-08 -0.3999234E-09  0.2126494E+06              Line 10( 64) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1280000E+02  0.5210586E-14 -0.1359998E-08  0.1622838E-08 -0.5074360E-09  0.2126494E+06              Line 10( 65) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1300000E+02  0.5136303E-14 -0.1045579E-08  0.1510927E-08 -0.6116743E-09  0.2126494E+06              Line 10( 66) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1320000E+02  0.4865344E-14 -0.7556272E-09  0.1378984E-08 -0.7077552E-09  0.2126494E+06              Line 10( 67) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1340000E+02  0.4452250E-14 -0.4939855E-09  0.1229152E-08 -0.7905672E-09  0.2126494E+06              Line 10( 68) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1360000E+02  0.3946235E-14 -0.2639664E-09  0.1064589E-08 -0.8550675E-09  0.2126494E+06              Line 10( 69) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1380000E+02  0.3390567E-14 -0.6815000E-10  0.8894187E-09 -0.8966316E-09  0.2126494E+06              Line 10( 70) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1400000E+02  0.2822080E-14  0.9180111E-10  0.7086118E-09 -0.9114377E-09  0.2126494E+06              Line 10( 71) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1420000E+02  0.2270861E-14  0.2152947E-09  0.5277825E-09 -0.8968557E-09  0.2126494E+06              Line 10( 72) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1440000E+02  0.1760139E-14  0.3029141E-09  0.3529163E-09 -0.8518059E-09  0.2126494E+06              Line 10( 73) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1460000E+02  0.1306397E-14  0.3564612E-09  0.1900314E-09 -0.7770429E-09  0.2126494E+06              Line 10( 74) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1480000E+02  0.9197063E-15  0.3789267E-09  0.4479577E-10 -0.6753137E-09  0.2126494E+06              Line 10( 75) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1500000E+02  0.6042926E-15  0.3743795E-09 -0.7786893E-10 -0.5513332E-09  0.2126494E+06              Line 10( 76) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1520000E+02  0.3593009E-15  0.3477791E-09 -0.1741524E-09 -0.4115020E-09  0.2126494E+06              Line 10( 77) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1540000E+02  0.1797275E-15  0.3047186E-09 -0.2416233E-09 -0.2632068E-09  0.2126494E+06              Line 10( 78) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1560000E+02  0.5747256E-16  0.2511298E-09 -0.2792381E-09 -0.1129407E-09  0.2126494E+06              Line 10( 79) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1580000E+02 -0.1754412E-16  0.1930233E-09 -0.2858566E-09  0.4675586E-10  0.2126494E+06              Line 10( 80) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1600000E+02 -0.5625253E-16  0.1367871E-09 -0.2653011E-09  0.1587986E-09  0.2126494E+06              Line 10( 81) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1620000E+02 -0.6923086E-16  0.8690289E-10 -0.2266388E-09  0.2278244E-09  0.2126494E+06              Line 10( 82) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1640000E+02 -0.6586250E-16  0.4613162E-10 -0.1779260E-09  0.2593040E-09  0.2126494E+06              Line 10( 83) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1660000E+02 -0.5381664E-16  0.1573250E-10 -0.1262294E-09  0.2576614E-09  0.2126494E+06              Line 10( 84) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1680000E+02 -0.3881146E-16 -0.4360152E-11 -0.7753162E-10  0.2293166E-09  0.2126494E+06              Line 10( 85) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1700000E+02 -0.2462643E-16 -0.1528014E-10 -0.3634530E-10  0.1825466E-09  0.2126494E+06              Line 10( 86) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1720000E+02 -0.1331564E-16 -0.1889827E-10 -0.5431772E-11  0.1265887E-09  0.2126494E+06              Line 10( 87) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1740000E+02 -0.5559670E-17 -0.1745285E-10  0.1426071E-10  0.7033617E-10  0.2126494E+06              Line 10( 88) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1760000E+02 -0.1086636E-17 -0.1319399E-10  0.2333359E-10  0.2039262E-10  0.2126494E+06              Line 10( 89) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1780000E+02  0.9045691E-18 -0.8119415E-11  0.2330271E-10 -0.2070143E-10  0.2126494E+06              Line 10( 90) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1800000E+02  0.1368488E-17 -0.3872901E-11  0.1773025E-10 -0.3502321E-10  0.2126494E+06              Line 10( 91) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1820000E+02  0.1103902E-17 -0.1027315E-11  0.1077791E-10 -0.3450019E-10  0.2126494E+06              Line 10( 92) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1840000E+02  0.6460758E-18  0.4382629E-12  0.4741266E-11 -0.2586624E-10  0.2126494E+06              Line 10( 93) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1860000E+02  0.2706878E-18  0.8691913E-12  0.6906798E-12 -0.1463962E-10  0.2126494E+06              Line 10( 94) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1880000E+02  0.5879733E-19  0.7145348E-12 -0.1251426E-11 -0.4781433E-11  0.2126494E+06              Line 10( 95) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1900000E+02 -0.1868702E-19  0.3686209E-12 -0.1513042E-11  0.2165277E-11  0.2126494E+06              Line 10( 96) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1920000E+02 -0.2683268E-19  0.1093181E-12 -0.9485275E-12  0.3479864E-11  0.2126494E+06              Line 10( 97) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1940000E+02 -0.1441526E-19 -0.1079008E-13 -0.3550576E-12  0.2454835E-11  0.2126494E+06              Line 10( 98) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1960000E+02  0.0000000E+00 -0.3270488E-13 -0.8744543E-14  0.1008295E-11  0.2126494E+06              Line 10( 99) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.1980000E+02  0.0000000E+00 -0.1428789E-13  0.8176220E-13 -0.1032273E-12  0.2126494E+06              Line 10(100) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
  0.2000000E+02  0.0000000E+00  0.0000000E+00  0.0000000E+00 -0.7143947E-12  0.2126494E+06              Line 10(101) : nodal depth, y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)
    0                                                                                                   Line 11: Num. points on Ytop vs. Length curve for load case 1
  0.3000000E+03  0.9721118E-04  0.7124606E+02  0.3000000E+03 -0.2061442E-03                             Line 13: TopV(kN),  TopY(m),  Max Moment(kN-m),   Max Shear(kN),  Rotation(rad)
    0    0    0                                                                                         Line 16: Number pushover steps computed, pushover BC type
    0  0.0000000E+00  0.0000000E+00                                                                     Line 18: Number of buckling points computed, Vtop, Mtop
