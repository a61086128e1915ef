-- Topics 12 to 14: other road users, road and traffic signs, documents.
-- Question ids are topic*1000+n; answers question*10+n. Ids from topic*1000+900 are case-study questions (40-case-studies.sql).
-- Pictures are drawn at build time by tools/drawbank.cpp.

-- Topic 12
INSERT INTO modules (id, topicId, name, sequenceNumber) VALUES
 (121, 12, 'Cyclists and motorcyclists', 1),
 (122, 12, 'Pedestrians and vulnerable people', 2),
 (123, 12, 'Horse riders and animals', 3),
 (124, 12, 'Buses, trams and other vehicles', 4);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (12001, 121, 'Under the Highway Code''s hierarchy of road users, who has the greatest responsibility to reduce the danger they pose to others?', '', 'The hierarchy puts those who could cause the greatest harm in a collision at the top. A lorry driver can do far more damage than any other road user, so carries the greatest duty to look out for others and reduce danger.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (120011, 12001, 'The driver of a large lorry', '', 1),
 (120012, 12001, 'A horse rider on a busy road', '', 0),
 (120013, 12001, 'A cyclist riding in a group', '', 0),
 (120014, 12001, 'A pedestrian on a crossing', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (12002, 121, 'You are overtaking a cyclist on a road where traffic moves at up to 30 mph. What is the least space you should leave?', '', 'Leave at least 1.5 metres at speeds up to 30 mph and more at higher speeds. The air pushed aside by a lorry can unbalance a rider, so give extra room where you can, and stay behind when there is not enough space to pass.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (120021, 12002, 'No set space if the cyclist is in a cycle lane', '', 0),
 (120022, 12002, 'At least 0.5 metres', '', 0),
 (120023, 12002, 'At least 1 metre', '', 0),
 (120024, 12002, 'At least 1.5 metres', '', 1);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (12003, 121, 'What does this triangular sign with a cycle warn you of?', 'sign-cyclists-warning.png', 'A red triangle gives a warning. This one tells you that a cycle route joins or crosses the road ahead, so expect cyclists and be ready to slow down or give way. A cycle in a blue circle would mean a route for cycles only, and in a red circle it would mean no cycling.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (120031, 12003, 'A cycle route joins or crosses the road ahead', '', 1),
 (120032, 12003, 'The road ahead is for the use of cycles only', '', 0),
 (120033, 12003, 'There is a cycle parking area ahead', '', 0),
 (120034, 12003, 'Cycling is not allowed on the road ahead', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (12004, 121, 'What does a solid white line along the edge of a cycle lane mean?', '', 'You must not drive or park in a cycle lane marked by a solid white line during its times of operation. Where the line is broken, do not drive or park in the lane unless it cannot be avoided.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (120041, 12004, 'Only lorries may use the lane outside rush hours', '', 0),
 (120042, 12004, 'You must not drive or park in it while it operates', '', 1),
 (120043, 12004, 'You may use the lane to pass traffic turning right', '', 0),
 (120044, 12004, 'You may park in the lane to load', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (12005, 121, 'Mark two answers: Why can motorcyclists be hard to see from a lorry cab?', '', 'A motorcycle has a narrow outline that is easy to miss, and it can sit in a blind spot beside the cab or behind a mirror or pillar. Look carefully, and look again, before you pull out or change lanes.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (120051, 12005, 'They always ride without lights in daylight', '', 0),
 (120052, 12005, 'They can be hidden in the blind spots around the cab', '', 1),
 (120053, 12005, 'They must keep to the left edge of the road', '', 0),
 (120054, 12005, 'They are small compared with most other vehicles', '', 1);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (12006, 121, 'Mark two answers: You are in a slow-moving queue and motorcyclists are filtering between the lanes. What should you do?', '', 'Filtering riders can appear beside the cab with little warning. Check your mirrors, including the close-proximity ones, before changing lane or moving off, and signal in good time so riders know what you intend to do.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (120061, 12006, 'Assume they will stay behind your lorry in the queue', '', 0),
 (120062, 12006, 'Signal in good time before you move to either side', '', 1),
 (120063, 12006, 'Move across to stop them passing you', '', 0),
 (120064, 12006, 'Check your mirrors before you change lane or move off', '', 1);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (12007, 121, 'Why might a cyclist ride in the middle of the lane rather than close to the kerb?', '', 'The Highway Code advises cyclists to ride in the centre of the lane on quiet roads, in slow traffic and at the approach to junctions, so that they can be seen and to stop others overtaking where it is unsafe. Be patient and wait for a safe place to pass with plenty of room.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (120071, 12007, 'Because they are about to stop and get off', '', 0),
 (120072, 12007, 'To hold up the traffic behind on purpose', '', 0),
 (120073, 12007, 'Because they are lost and looking for a sign', '', 0),
 (120074, 12007, 'To be seen and to stop unsafe overtaking', '', 1);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (12008, 122, 'You are driving along a country lane with no pavement and people are walking in the road ahead. How should you pass them?', '', 'Pass people walking in the road slowly, leaving at least 2 metres, or wait until there is room. They should walk facing oncoming traffic, but may cross over before a sharp bend so that they can be seen, so expect them on either side and be ready to stop.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (120081, 12008, 'At your normal speed, close to the verge', '', 0),
 (120082, 12008, 'After sounding your horn so they step onto the verge', '', 0),
 (120083, 12008, 'Quickly, so that they are not held up', '', 0),
 (120084, 12008, 'Slowly, leaving them at least 2 metres', '', 1);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (12009, 122, 'Mark two answers: What must you not do on the white zigzag lines shown in the picture?', 'marking-zigzag-crossing.png', 'Zigzag lines mark the area on each side of a pedestrian crossing. You must not park or wait there, and you must not overtake the moving vehicle nearest the crossing, because doing so would hide people who are about to cross.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (120091, 12009, 'Stop to let a pedestrian cross', '', 0),
 (120092, 12009, 'Drive over them in a queue of traffic', '', 0),
 (120093, 12009, 'Overtake the moving vehicle nearest the crossing', '', 1),
 (120094, 12009, 'Park or wait', '', 1);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (12010, 122, 'A pedestrian is carrying a white stick with a red band. What does this tell you?', '', 'A plain white stick shows that a person has poor sight; a red band means that the person is deaf as well. They may neither see nor hear your lorry, so give them plenty of time and room.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (120101, 12010, 'The person is elderly', '', 0),
 (120102, 12010, 'The person is deaf as well as blind', '', 1),
 (120103, 12010, 'The person is blind but can hear', '', 0),
 (120104, 12010, 'The person is guiding a group', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (12011, 122, 'Children are running along the pavement near a school as you approach. What should you do?', '', 'Children misjudge speed and may dash into the road without warning. Slow down and be ready to stop, remembering that a small child close to the front or nearside of a lorry can be out of sight from the cab.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (120111, 12011, 'Speed up to get past them quickly', '', 0),
 (120112, 12011, 'Keep to your speed and sound your horn', '', 0),
 (120113, 12011, 'Flash your headlights to warn them', '', 0),
 (120114, 12011, 'Slow down and be ready to stop', '', 1);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (12012, 122, 'A school crossing patrol steps into the road and shows a stop sign. What must you do?', '', 'You must stop when a school crossing patrol shows the stop sign. This is the law, not advice, and you must stay stopped while the sign is shown and the patrol is in the road.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (120121, 12012, 'Slow down and carry on if no children are in the road', '', 0),
 (120122, 12012, 'Sound your horn to let them know you are there', '', 0),
 (120123, 12012, 'Give way only once children have started to cross', '', 0),
 (120124, 12012, 'Stop', '', 1);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (12013, 122, 'The lights change to green for you while an elderly person is still crossing slowly in front of your lorry. What should you do?', '', 'Pedestrians who are already crossing when the lights change have priority. Older people may move slowly and can be unsettled by a large vehicle close by, so wait patiently until they are safely across.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (120131, 12013, 'Edge forward slowly to show you want to go', '', 0),
 (120132, 12013, 'Sound your horn', '', 0),
 (120133, 12013, 'Rev your engine to hurry them along', '', 0),
 (120134, 12013, 'Wait until they have finished crossing', '', 1);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (12014, 122, 'You are approaching a pelican crossing and the amber light is flashing. What must you do?', '', 'The flashing amber stage lets pedestrians finish crossing. You must give way to anyone still on the crossing, but you may go on if it is clear. Unlike at a puffin crossing, there is no red and amber stage here.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (120141, 12014, 'Wait until the green light shows, even if the crossing is clear', '', 0),
 (120142, 12014, 'Sound your horn and move off', '', 0),
 (120143, 12014, 'Drive on, as pedestrians must wait for you', '', 0),
 (120144, 12014, 'Stop and switch off your engine', '', 0),
 (120145, 12014, 'Give way to anyone on the crossing, then go on if it is clear', '', 1);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (12015, 122, 'Who is a toucan crossing designed for?', '', 'A toucan crossing is shared by pedestrians and cyclists, who can ride across without getting off. Expect cyclists to join and leave it at speed, as well as people on foot.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (120151, 12015, 'Schoolchildren only', '', 0),
 (120152, 12015, 'Pedestrians and cyclists', '', 1),
 (120153, 12015, 'Horse riders only', '', 0),
 (120154, 12015, 'Buses and trams', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (12016, 123, 'You are approaching two horse riders on a narrow country road. How should you pass them?', '', 'The Highway Code asks drivers to pass horses at less than 10 mph and to leave at least 2 metres. Horses can be startled by a large, noisy vehicle, so pass slowly and quietly, or wait behind if there is not enough room.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (120161, 12016, 'Closely, so that you are past them quickly', '', 0),
 (120162, 12016, 'At your normal speed, leaving at least 1 metre', '', 0),
 (120163, 12016, 'After sounding your horn so they move over', '', 0),
 (120164, 12016, 'Slowly, at less than 10 mph, leaving at least 2 metres', '', 1);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (12017, 123, 'Why should you avoid a sudden loud release of air from your brakes close to horses?', '', 'Horses are easily frightened by sudden noises, and the hiss of an air brake can make one bolt or throw its rider. Near horses, move off and stop as smoothly and quietly as you can.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (120171, 12017, 'It uses extra fuel', '', 0),
 (120172, 12017, 'The sudden noise can frighten them', '', 1),
 (120173, 12017, 'It wears out the brake linings', '', 0),
 (120174, 12017, 'It is never allowed on a public road', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (12018, 123, 'Mark two answers: A farmer is herding sheep along the road ahead of you. What should you do?', '', 'Stop and wait patiently. Switching off the engine makes less noise, which helps keep the animals calm. Trying to drive through or sounding the horn can panic them.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (120181, 12018, 'Edge forward slowly so the sheep move aside for you', '', 0),
 (120182, 12018, 'Sound your horn so that the farmer clears a way', '', 0),
 (120183, 12018, 'Wait until they have passed or you are waved on', '', 1),
 (120184, 12018, 'Switch off your engine to help keep them calm', '', 1);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (12019, 123, 'A horse rider on a roundabout is keeping to the left but signalling right. What does this mean?', '', 'Horse riders often keep to the left on a roundabout even when they are going right. The right signal shows they are going on round rather than leaving. Give them plenty of room and do not cut across them.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (120191, 12019, 'The rider is leaving at the next exit', '', 0),
 (120192, 12019, 'The rider is going on round the roundabout', '', 1),
 (120193, 12019, 'The rider wants you to overtake', '', 0),
 (120194, 12019, 'The rider is about to stop', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (12020, 124, 'A bus ahead is signalling to pull out from a bus stop. What should you do?', '', 'The Highway Code asks you to let buses move off from stops when you can safely do so. Check your mirrors before slowing, so that traffic behind is not caught out.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (120201, 12020, 'Sound your horn to keep it at the stop', '', 0),
 (120202, 12020, 'Give way to it if it is safe to do so', '', 1),
 (120203, 12020, 'Flash your headlights to tell it to wait', '', 0),
 (120204, 12020, 'Speed up to get past before it moves', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (12021, 124, 'Mark two answers: You are passing a bus that has stopped at a bus stop. What should you look out for?', '', 'People getting off a bus may step out from in front of it, hidden from your view, and the bus itself may move off at any moment. Pass slowly and be ready to stop.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (120211, 12021, 'Road markings changing colour', '', 0),
 (120212, 12021, 'People stepping out from in front of the bus', '', 1),
 (120213, 12021, 'Traffic lights changing on the road behind you', '', 0),
 (120214, 12021, 'The bus moving off from the stop', '', 1);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (12022, 124, 'Where trams run, why are the rails a particular hazard for cyclists and motorcyclists?', '', 'Narrow wheels can slip on the smooth metal or get trapped in the groove of a tram rail, especially in the wet. Expect riders to cross the rails at an angle or to move out suddenly, and give them room.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (120221, 12022, 'The rails make riders hard to hear', '', 0),
 (120222, 12022, 'The rails carry a live electric current', '', 0),
 (120223, 12022, 'Riders must stay between the rails', '', 0),
 (120224, 12022, 'Narrow wheels can slip on them or get caught', '', 1);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (12023, 124, 'You see a car with a flashing green beacon. What does this usually mean?', '', 'Doctors answering an emergency call may show a green flashing beacon. It gives them no legal priority, but let them pass when you safely can.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (120231, 12023, 'A slow-moving vehicle', '', 0),
 (120232, 12023, 'A doctor on an emergency call', '', 1),
 (120233, 12023, 'A police vehicle', '', 0),
 (120234, 12023, 'A breakdown recovery truck', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (12024, 124, 'On a dual carriageway you catch up with a vehicle showing a flashing amber beacon. What is it likely to be?', '', 'A flashing amber beacon warns that a vehicle is slow or has a special purpose, such as a gritter, a tractor or a powered mobility vehicle on a dual carriageway. Expect it to be travelling much more slowly than you and plan to overtake with care.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (120241, 12024, 'A slow-moving vehicle', '', 1),
 (120242, 12024, 'An ambulance on an emergency call', '', 0),
 (120243, 12024, 'A fire engine', '', 0),
 (120244, 12024, 'A police car', '', 0);

-- Topic 13
INSERT INTO modules (id, topicId, name, sequenceNumber) VALUES
 (131, 13, 'Lorry restriction signs', 1),
 (132, 13, 'Warning and order signs', 2),
 (133, 13, 'Road markings', 3),
 (134, 13, 'Signals and traffic lights', 4);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (13001, 131, 'What does this circular sign showing 7.5T mean?', 'sign-max-weight-7-5t.png', 'A red circle forbids. A weight figure inside it bans vehicles whose maximum gross weight is more than the figure shown, in tonnes.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (130011, 13001, 'No vehicles over 7.5 tonnes maximum gross weight', '', 1),
 (130012, 13001, 'No vehicles with an axle weight over 7.5 tonnes', '', 0),
 (130013, 13001, 'Vehicles of at least 7.5 tonnes only', '', 0),
 (130014, 13001, 'Maximum speed 75 km/h', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (13002, 131, 'What does this circular sign with a lorry and a 7.5T plate mean?', 'sign-no-goods-over-7-5t.png', 'The lorry symbol in a red circle restricts goods vehicles, and the plate below gives the weight limit. A further plate saying ''Except for loading'' often lets you enter to deliver or collect within the area.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (130021, 13002, 'Parking for goods vehicles up to 7.5 tonnes', '', 0),
 (130022, 13002, 'Goods vehicles must keep 7.5 metres apart', '', 0),
 (130023, 13002, 'No goods vehicles over 7.5 tonnes maximum gross weight', '', 1),
 (130024, 13002, 'A route for goods vehicles only', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (13003, 131, 'You are driving a lorry with a maximum gross weight of 26 tonnes. What does this sign tell you?', 'sign-weak-bridge-18t.png', 'The bridge cannot safely carry vehicles heavier than the weight shown. Find another route before you reach it: there may be nowhere to turn a large vehicle close to the bridge.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (130031, 13003, 'You may cross if you keep below 18 mph', '', 0),
 (130032, 13003, 'You may cross if no other vehicle is on the bridge', '', 0),
 (130033, 13003, 'You must not cross the bridge ahead', '', 1),
 (130034, 13003, 'The bridge ahead is 18 metres long', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (13004, 131, 'What does this circular sign showing 4.4 m mean?', 'sign-max-height-4-4m.png', 'Arrowheads pointing at the figure from above and below show a height, and the red circle makes it a ban on vehicles taller than that. Know the height of your vehicle, including its load, before you set out.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (130041, 13004, 'No vehicles over 4.4 metres long', '', 0),
 (130042, 13004, 'The next junction is 4.4 miles ahead', '', 0),
 (130043, 13004, 'No vehicles over 4.4 metres high', '', 1),
 (130044, 13004, 'No vehicles over 4.4 metres wide', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (13005, 131, 'What does this circular sign showing 2.0 m mean?', 'sign-max-width-2-0m.png', 'Arrowheads pointing inwards from the sides show a width limit, and the red circle bans vehicles wider than the figure. Most lorries are about 2.5 metres wide without their mirrors, so the road is closed to you.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (130051, 13005, 'The lane ahead narrows by 2 metres', '', 0),
 (130052, 13005, 'No vehicles wider than 2.0 metres', '', 1),
 (130053, 13005, 'Keep a 2 metre gap to the vehicle ahead', '', 0),
 (130054, 13005, 'No vehicles longer than 2.0 metres', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (13006, 131, 'What does this triangular sign showing 4.0 m warn you of?', 'sign-headroom-warning-4-0m.png', 'A triangle warns rather than bans. This one gives the headroom available under a bridge or other structure ahead. If your vehicle is taller, stop in a safe place and find another route before you reach it.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (130061, 13006, 'There is a steep hill 4 miles ahead', '', 0),
 (130062, 13006, 'The headroom under a structure ahead is 4.0 metres', '', 1),
 (130063, 13006, 'Vehicles must keep 4 metres apart', '', 0),
 (130064, 13006, 'The road ahead narrows to a width of 4.0 metres', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (13007, 131, 'What does this rectangular sign with a crossed-out lorry mean?', 'sign-unsuitable-hgv.png', 'This sign gives advice rather than a legal ban: the road may be narrow, steep or have tight bends. Take heed of it, as a satellite navigation system may not know that the road is unsuitable for a large vehicle.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (130071, 13007, 'Heavy goods vehicles are banned by law beyond the sign', '', 0),
 (130072, 13007, 'The road ahead is not suitable for heavy goods vehicles', '', 1),
 (130073, 13007, 'There is a lorry park ahead', '', 0),
 (130074, 13007, 'The road ahead is a signed lorry route', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (13008, 131, 'Which sign means no vehicles over the maximum gross weight shown?', '', 'Signs in a red circle give orders, usually prohibitions. A figure in tonnes is a weight limit; arrowheads pointing at a figure in metres mean a height or width limit, and a triangle only warns.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (130081, 13008, '', 'sign-headroom-warning-4-0m.png', 0),
 (130082, 13008, '', 'sign-max-width-2-0m.png', 0),
 (130083, 13008, '', 'sign-max-weight-7-5t.png', 1),
 (130084, 13008, '', 'sign-max-height-4-4m.png', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (13009, 132, 'What does a road sign with a brown background show?', '', 'Brown signs direct you to tourist attractions and leisure facilities. Green signs are used on primary routes, blue signs on motorways and white signs on other roads.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (130091, 13009, 'The way to a tourist attraction', '', 1),
 (130092, 13009, 'A temporary diversion route', '', 0),
 (130093, 13009, 'A signed route for goods vehicles', '', 0),
 (130094, 13009, 'The start of a road works area', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (13010, 132, 'What does this triangular sign at a junction mean?', 'sign-give-way.png', 'This is the only sign with an upside-down triangle, so it can be recognised even when it is covered in snow. You need not stop if the way is clear, but you must give way to traffic on the major road.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (130101, 13010, 'You have priority over oncoming traffic', '', 0),
 (130102, 13010, 'No entry for vehicles', '', 0),
 (130103, 13010, 'Give way to traffic on the major road', '', 1),
 (130104, 13010, 'Stop at the line in all cases', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (13011, 132, 'Mark two answers: What must you do at this sign?', 'sign-stop.png', 'The stop sign is used where the view is poor. You must stop completely at the solid white line, even when the road is clear, and then give way to traffic on the major road before you move off.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (130111, 13011, 'Stop at the solid white line', '', 1),
 (130112, 13011, 'Stop only if traffic is coming on the major road', '', 0),
 (130113, 13011, 'Sound your horn before you pull out', '', 0),
 (130114, 13011, 'Give way to traffic on the major road', '', 1);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (13012, 132, 'What does this blue circular sign with a bent arrow mean?', 'sign-turn-left.png', 'A blue circle gives a positive order. An arrow that bends to the left means that you must turn left ahead.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (130121, 13012, 'You must turn left ahead', '', 1),
 (130122, 13012, 'One-way traffic to the left only', '', 0),
 (130123, 13012, 'No left turn ahead', '', 0),
 (130124, 13012, 'Lorries are advised to turn left', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (13013, 132, 'What does this blue circular sign with a slanting arrow mean?', 'sign-keep-left.png', 'A blue circle tells you what you must do. An arrow pointing down to the left means keep to the left of the sign, usually at a traffic island or the end of a central reservation.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (130131, 13013, 'Lorries must turn left', '', 0),
 (130132, 13013, 'The road bends to the left', '', 0),
 (130133, 13013, 'Lanes merge from the left', '', 0),
 (130134, 13013, 'Keep left', '', 1);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (13014, 132, 'Which of these signs gives a mandatory instruction?', '', 'Blue circles tell you what you must do. Red triangles only warn of a hazard, and rectangular signs give information or advice.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (130141, 13014, '', 'sign-headroom-warning-4-0m.png', 0),
 (130142, 13014, '', 'sign-unsuitable-hgv.png', 0),
 (130143, 13014, '', 'sign-keep-left.png', 1),
 (130144, 13014, '', 'sign-cyclists-warning.png', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (13015, 132, 'You are driving a goods vehicle with a maximum laden weight over 7.5 tonnes on a single carriageway road in England. What is the speed limit where this sign applies?', 'sign-national-speed-limit.png', 'The sign means that the national speed limit applies, and that limit depends on the vehicle. In England and Wales it is 50 mph for goods vehicles over 7.5 tonnes on single carriageways and 60 mph on dual carriageways and motorways.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (130151, 13015, '70 mph', '', 0),
 (130152, 13015, '50 mph', '', 1),
 (130153, 13015, '40 mph', '', 0),
 (130154, 13015, '60 mph', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (13016, 132, 'What does this red circular sign with a white bar mean?', 'sign-no-entry.png', 'The white bar on a red disc means no entry for vehicles. It is often seen at the exit end of a one-way street.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (130161, 13016, 'No through road', '', 0),
 (130162, 13016, 'No waiting', '', 0),
 (130163, 13016, 'No entry for vehicles', '', 1),
 (130164, 13016, 'One-way traffic only', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (13017, 132, 'Which sign means you must stop at the line, even when the road is clear?', '', 'Only the octagonal sign means stop. The upside-down triangle means give way, the red disc with a white bar means no entry, and a blue circle gives a positive order.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (130171, 13017, '', 'sign-stop.png', 1),
 (130172, 13017, '', 'sign-no-entry.png', 0),
 (130173, 13017, '', 'sign-turn-left.png', 0),
 (130174, 13017, '', 'sign-give-way.png', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (13018, 133, 'When may you enter a yellow box junction like this?', 'marking-box-junction.png', 'You must not enter the box unless your exit road or lane is clear. You may wait in it when turning right if only oncoming traffic, or other vehicles waiting to turn right, keep you there. A long vehicle needs more clear space beyond the box than a car.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (130181, 13018, 'Whenever the traffic light is green', '', 0),
 (130182, 13018, 'Whenever you are turning left', '', 0),
 (130183, 13018, 'When your exit road or lane is clear', '', 1),
 (130184, 13018, 'When the traffic behind you is queuing', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (13019, 133, 'You are driving the green vehicle shown. The line nearer to you is solid. What does this mean?', 'marking-double-white-solid-near.png', 'Where the line nearer to you is solid you must not cross or straddle it, except to turn into a side road or premises, to pass a stationary vehicle, or to overtake a cyclist, horse rider or road works vehicle going at 10 mph or less.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (130191, 13019, 'Only slow vehicles may use your lane', '', 0),
 (130192, 13019, 'You must not cross or straddle it, except in set cases', '', 1),
 (130193, 13019, 'You may overtake if the road ahead is clear', '', 0),
 (130194, 13019, 'The lane is reserved for buses', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (13020, 133, 'What does a single yellow mark on the kerb tell you?', '', 'Yellow marks on the kerb or at the edge of the road show loading restrictions. One mark means no loading at the times shown on the nearby plates; two marks mean no loading at any time.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (130201, 13020, 'The kerb is lowered for wheelchairs', '', 0),
 (130202, 13020, 'Parking there is free for goods vehicles', '', 0),
 (130203, 13020, 'You may load or unload there at any time', '', 0),
 (130204, 13020, 'No loading at the times shown on nearby plates', '', 1);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (13021, 133, 'What do white diagonal stripes bordered by a solid white line mean?', '', 'Hatched areas separate lanes or protect traffic waiting to turn. Where the border is a broken line you should not enter unless it is necessary and you can see it is safe; where it is solid you should not enter except in an emergency.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (130211, 13021, 'You should not enter it except in an emergency', '', 1),
 (130212, 13021, 'The area is a lane for lorries', '', 0),
 (130213, 13021, 'The area is a pedestrian crossing', '', 0),
 (130214, 13021, 'You may park in the area to load or unload', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (13022, 133, 'On the approach to a motorway exit, what do the countdown markers show?', '', 'Each bar stands for about 100 yards to the start of the exit slip road: three bars, 300 yards; two bars, 200 yards; one bar, 100 yards. Use them to move into the left lane in good time.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (130221, 13022, 'The speed you should be doing', '', 0),
 (130222, 13022, 'The distance to the next exit', '', 1),
 (130223, 13022, 'The distance to the next services', '', 0),
 (130224, 13022, 'The number of lanes ahead', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (13023, 133, 'On a red route, what do double red lines along the edge of the road mean?', '', 'Double red lines mean no stopping at any time, even to load or unload. Single red lines mean no stopping at the times shown, and marked bays show where and when you may stop to load.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (130231, 13023, 'Loading is allowed at any time', '', 0),
 (130232, 13023, 'Parking for goods vehicles only', '', 0),
 (130233, 13023, 'No stopping at any time', '', 1),
 (130234, 13023, 'A bus lane starts here', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (13024, 134, 'What do these traffic lights mean?', 'lights-red-amber.png', 'Red and amber together still mean stop. Do not move off until the green light shows, and even then check that the junction is clear.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (130241, 13024, 'Stop, and do not go until green shows', '', 1),
 (130242, 13024, 'Go on only if you are turning left', '', 0),
 (130243, 13024, 'Prepare to stop, as red will follow', '', 0),
 (130244, 13024, 'Go on if the way is clear', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (13025, 134, 'You are driving a loaded lorry towards traffic lights when they change from green to amber. What must you do?', '', 'Amber means stop at the stop line. You may go on only if you have already crossed the line or are so close to it that pulling up might cause a collision. A loaded lorry needs far more room to stop than a car, so when the lights have been green for some time, be ready for them to change.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (130251, 13025, 'Speed up so that you clear the junction before red', '', 0),
 (130252, 13025, 'Stop, unless you are too close to stop safely', '', 1),
 (130253, 13025, 'Carry on, as amber means the same as green', '', 0),
 (130254, 13025, 'Stop at once, even if you are over the line', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (13026, 134, 'A police officer facing you holds up one arm with the palm towards you. What should you do?', '', 'A raised arm with the palm facing you is the signal to stop. Signals by police officers and other authorised people must be obeyed, even when traffic lights show green.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (130261, 13026, 'Go straight on', '', 0),
 (130262, 13026, 'Sound your horn to ask to pass', '', 0),
 (130263, 13026, 'Slow down and carry on', '', 0),
 (130264, 13026, 'Stop', '', 1),
 (130265, 13026, 'Turn left', '', 0),
 (130266, 13026, 'Flash your headlights', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (13027, 134, 'Mark two answers: Whose signals to stop must you obey by law?', '', 'Police officers, traffic officers and school crossing patrols all have legal powers to stop traffic. Signals from other people, however helpful, are only advice and you must judge for yourself whether it is safe.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (130271, 13027, 'A shop worker guiding you into a yard', '', 0),
 (130272, 13027, 'A police officer', '', 1),
 (130273, 13027, 'A passer-by at the scene of a breakdown', '', 0),
 (130274, 13027, 'A school crossing patrol', '', 1);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (13028, 134, 'A police car behind you flashes its headlights and blue lights, and the officer points to the left. What should you do?', '', 'The officer wants you to stop. Signal left and pull in where it is safe for a large vehicle, then stop and switch off your engine.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (130281, 13028, 'Stop at once in your lane', '', 0),
 (130282, 13028, 'Carry on, as the signal is for other drivers', '', 0),
 (130283, 13028, 'Pull over and stop where it is safe to do so', '', 1),
 (130284, 13028, 'Speed up to let the police car pass', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (13029, 134, 'A motorway signal above your lane shows a white arrow pointing diagonally down to the left. What does it mean?', '', 'The signal tells you to move into the lane on your left, often because your lane is about to close ahead. Check your mirrors and signal, and move over in good time.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (130291, 13029, 'Leave the motorway at the next exit', '', 0),
 (130292, 13029, 'Keep to a speed of 40 mph', '', 0),
 (130293, 13029, 'Move into the lane on your left', '', 1),
 (130294, 13029, 'The lane on your left is closed', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (13030, 134, 'At traffic lights, a green arrow shows beside a red light. What does it mean?', '', 'A green filter arrow lets you go in the direction it points, even though the main light is red, provided the way is clear. Do not go in any other direction until the main light turns green.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (130301, 13030, 'You must wait until the red light changes', '', 0),
 (130302, 13030, 'Only buses and cycles may go in that direction', '', 0),
 (130303, 13030, 'The lights are out of order', '', 0),
 (130304, 13030, 'You may go in that direction if the way is clear', '', 1);

-- Topic 14
INSERT INTO modules (id, topicId, name, sequenceNumber) VALUES
 (141, 14, 'Driving licences and medical standards', 1),
 (142, 14, 'Driver CPC', 2),
 (143, 14, 'Operator licensing and insurance', 3),
 (144, 14, 'Vehicle tests and plating', 4);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (14001, 141, 'What does category C entitlement on a driving licence allow you to drive?', '', 'Category C covers goods vehicles over 3,500 kg maximum authorised mass, towing a trailer of up to 750 kg. A heavier trailer needs C+E, and C1 covers vehicles between 3,500 and 7,500 kg.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (140011, 14001, 'Vehicles over 3,500 kg with a trailer of up to 750 kg', '', 1),
 (140012, 14001, 'Vehicles up to 7,500 kg only', '', 0),
 (140013, 14001, 'Any goods vehicle with any size of trailer', '', 0),
 (140014, 14001, 'Buses with more than 16 passenger seats', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (14002, 141, 'Which licence category do you need to drive an articulated lorry?', '', 'An articulated lorry is a tractor unit pulling a semi-trailer. It counts as a category C vehicle with a trailer of over 750 kg, so you need C+E entitlement.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (140021, 14002, 'B+E', '', 0),
 (140022, 14002, 'C', '', 0),
 (140023, 14002, 'C+E', '', 1),
 (140024, 14002, 'C1', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (14003, 141, 'You hold provisional category C entitlement. Who may supervise you while you drive a lorry?', '', 'Your supervisor must be at least 21 years old and have held a full licence for the category you are learning for at least three years. L plates, or D plates in Wales if you prefer, must be shown at the front and rear.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (140031, 14003, 'Anyone who has held a full car licence for at least 3 years', '', 0),
 (140032, 14003, 'Anyone 21 or over who has held a full C licence for 3 years', '', 1),
 (140033, 14003, 'Anyone aged 18 or over who holds a full category C licence', '', 0),
 (140034, 14003, 'Anyone who holds a Driver Qualification Card for lorries', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (14004, 141, 'Which form must a doctor complete when you first apply for lorry entitlement?', '', 'The D4 is the medical examination report for lorry and bus entitlement. It covers eyesight and conditions such as heart disease, diabetes and sleep disorders that could affect your safe control of a large vehicle.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (140041, 14004, 'The operator''s licence application', '', 0),
 (140042, 14004, 'The V5C registration certificate', '', 0),
 (140043, 14004, 'The annual test certificate', '', 0),
 (140044, 14004, 'The D4 medical examination report', '', 1);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (14005, 141, 'A new employer wants to see the entitlements and penalty points on your driving record. How can you share them?', '', 'The paper counterpart that once listed endorsements was abolished in 2015, and neither the photocard nor the Driver Qualification Card shows points. Use DVLA''s online service to create a check code, which lets the employer view your record for a limited time.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (140051, 14005, 'The paper counterpart that lists your penalty points', '', 0),
 (140052, 14005, 'A check code from DVLA''s online licence service', '', 1),
 (140053, 14005, 'The back of your Driver Qualification Card', '', 0),
 (140054, 14005, 'A printout from your tachograph driver card', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (14006, 141, 'Which form do you use to apply for provisional lorry entitlement?', '', 'You apply on form D2, sending with it a D4 medical report completed by a doctor. You must already hold a full car licence.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (140061, 14006, 'The operator''s licence application', '', 0),
 (140062, 14006, 'Form D2, with a D4 medical report', '', 1),
 (140063, 14006, 'Form D4 on its own', '', 0),
 (140064, 14006, 'Form V5C', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (14007, 141, 'How often must the photo on a photocard driving licence be renewed?', '', 'The photocard must be renewed every 10 years so that the photo stays a good likeness. This is separate from the renewal of your lorry entitlement, which follows its own age and medical rules.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (140071, 14007, 'Every 3 years', '', 0),
 (140072, 14007, 'Every 5 years', '', 0),
 (140073, 14007, 'Every 10 years', '', 1),
 (140074, 14007, 'Never', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (14008, 141, 'Mark two answers: You have built up 12 penalty points on your licence within three years. What could happen?', '', 'Reaching 12 points in three years normally leads to disqualification. As the holder of lorry entitlement, your conduct is also a matter for the traffic commissioner, who can suspend or take away that entitlement.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (140081, 14008, 'You could be disqualified from driving', '', 1),
 (140082, 14008, 'The points are removed when you renew your licence', '', 0),
 (140083, 14008, 'The traffic commissioner could act on your lorry entitlement', '', 1),
 (140084, 14008, 'Nothing, as professional drivers are allowed more points', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (14009, 141, 'You move house. Who must you tell so that your driving licence shows your new address?', '', 'The address on your licence must be kept up to date; not doing so can lead to a fine. Tell DVLA, which issues the licence.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (140091, 14009, 'DVLA', '', 1),
 (140092, 14009, 'Your employer only', '', 0),
 (140093, 14009, 'The police', '', 0),
 (140094, 14009, 'No one, as the licence does not show your address', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (14010, 142, 'How many hours of periodic training must you complete every five years to keep your Driver CPC?', '', 'Driver CPC periodic training is 35 hours in each five-year period, taken as courses of at least 7 hours. Finish it before your card expires, or you may not drive professionally.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (140101, 14010, '50 hours', '', 0),
 (140102, 14010, '7 hours', '', 0),
 (140103, 14010, '20 hours', '', 0),
 (140104, 14010, '35 hours', '', 1);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (14011, 142, 'By when must you finish your 35 hours of Driver CPC periodic training?', '', 'Periodic training runs in five-year periods that end on the expiry date of your Driver Qualification Card. Courses can be taken at any time within the period, so do not leave them to the last few weeks: once the date has passed you may not drive professionally until the training is done.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (140111, 14011, 'Within five years of first passing your car test', '', 0),
 (140112, 14011, 'When your employer''s operator''s licence is renewed', '', 0),
 (140113, 14011, 'By the expiry date on your Driver Qualification Card', '', 1),
 (140114, 14011, 'Before you reach 45, when your medical is due', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (14012, 142, 'Mark two answers: In which of these cases do you not need a Driver CPC to drive a lorry?', '', 'Exemptions include vehicles that cannot go faster than 45 km/h and driving for non-commercial reasons, such as moving your own belongings. Carrying goods for customers always needs a Driver CPC, however short the journey.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (140121, 14012, 'Delivering goods to a customer close to the depot', '', 0),
 (140122, 14012, 'Driving for less than an hour a day in your job', '', 0),
 (140123, 14012, 'Driving a vehicle with a top speed of 45 km/h or less', '', 1),
 (140124, 14012, 'Driving a lorry for private, non-commercial use', '', 1);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (14013, 142, 'What is the main aim of the Driver CPC?', '', 'The Driver CPC is meant to raise the standards of professional drivers, improving road safety and helping drivers to work more safely and efficiently throughout their careers.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (140131, 14013, 'To replace the driving licence for lorries', '', 0),
 (140132, 14013, 'To check that vehicles are roadworthy', '', 0),
 (140133, 14013, 'To improve road safety and driving standards', '', 1),
 (140134, 14013, 'To license haulage companies to operate', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (14014, 142, 'Your Driver CPC periodic training has run out. What is the position if you carry on driving a lorry for work?', '', 'You must not drive professionally without a valid Driver CPC. You could be fined, and an operator who lets you drive can also be penalised, until the training has been completed.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (140141, 14014, 'Only your employer can be fined', '', 0),
 (140142, 14014, 'You may carry on for six months', '', 0),
 (140143, 14014, 'You are breaking the law and could be fined', '', 1),
 (140144, 14014, 'It does not matter as long as your licence is valid', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (14015, 142, 'Mark two answers: Besides the theory and driving tests for the licence, which tests make up the initial Driver CPC qualification?', '', 'To gain the initial Driver CPC you also pass the case studies test, which asks about real-life situations, and the practical demonstration test, in which you show vehicle safety checks and load security.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (140151, 14015, 'An eyesight test at 50 metres', '', 0),
 (140152, 14015, 'The practical demonstration test', '', 1),
 (140153, 14015, 'The case studies test', '', 1),
 (140154, 14015, 'A tachograph analysis test', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (14016, 143, 'When is a goods vehicle operator''s licence normally needed?', '', 'An operator''s licence is needed to use goods vehicles above 3,500 kg gross plated weight to carry goods for hire or reward, or in connection with a trade or business, apart from some exempt uses.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (140161, 14016, 'For any vehicle that carries goods, whatever its weight', '', 0),
 (140162, 14016, 'To use lorries over 3,500 kg for hire or reward or for a business', '', 1),
 (140163, 14016, 'Only for tankers carrying fuel or other dangerous goods', '', 0),
 (140164, 14016, 'Only for lorries making journeys to other countries', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (14017, 143, 'Who grants, and can take away, a goods vehicle operator''s licence?', '', 'Operator licensing is overseen by the traffic commissioners. They can grant, limit, suspend or revoke licences, for example when vehicles are poorly maintained or drivers'' hours rules are broken.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (140171, 14017, 'The traffic commissioner', '', 1),
 (140172, 14017, 'The police', '', 0),
 (140173, 14017, 'The operator''s insurer', '', 0),
 (140174, 14017, 'DVLA', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (14018, 143, 'Which type of operator''s licence lets a business carry only its own goods?', '', 'A restricted licence covers a business''s own goods carried as part of its own work. Carrying other people''s goods for payment needs a standard national licence, and a standard international licence is needed for such journeys abroad.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (140181, 14018, 'A standard national licence', '', 0),
 (140182, 14018, 'A restricted licence', '', 1),
 (140183, 14018, 'An interim licence', '', 0),
 (140184, 14018, 'A standard international licence', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (14019, 143, 'Where must the operator''s licence disc be displayed on a goods vehicle?', '', 'The disc shows that the vehicle is specified on an operator''s licence. It must be displayed in the windscreen, where it can easily be read from outside the vehicle.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (140191, 14019, 'In the windscreen, readable from outside', '', 1),
 (140192, 14019, 'Nowhere, if the driver carries the licence', '', 0),
 (140193, 14019, 'In the glovebox', '', 0),
 (140194, 14019, 'On the rear doors', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (14020, 143, 'What is the minimum insurance that the law requires for driving on public roads?', '', 'The law requires at least third-party cover, which pays for injury or damage you cause to others. Cover for the vehicle itself or for the load is extra and arranged separately.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (140201, 14020, 'Third party', '', 1),
 (140202, 14020, 'Fully comprehensive', '', 0),
 (140203, 14020, 'Goods in transit only', '', 0),
 (140204, 14020, 'Fire and theft only', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (14021, 144, 'When must a new lorry first take its annual test?', '', 'Unlike a car, which first needs an MOT after three years, a goods vehicle over 3,500 kg must be tested one year after it was first registered, and every year after that.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (140211, 14021, 'Three years after it was first registered', '', 0),
 (140212, 14021, 'One year after it was first registered', '', 1),
 (140213, 14021, 'Never, while it is under warranty', '', 0),
 (140214, 14021, 'Five years after it was first registered', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (14022, 144, 'At a roadside check, a DVSA examiner finds a serious defect on your lorry. What can the examiner do?', '', 'DVSA examiners can stop and inspect goods vehicles at the roadside. A serious defect can lead to a prohibition, which may take effect at once and bans the use of the vehicle until it has been repaired and the prohibition lifted. The operator''s record with the traffic commissioner suffers too.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (140221, 14022, 'Take away your driving licence on the spot', '', 0),
 (140222, 14022, 'Give advice only, as examiners have no powers', '', 0),
 (140223, 14022, 'Issue a prohibition until the defect is repaired', '', 1),
 (140224, 14022, 'Put penalty points on your Driver Qualification Card', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (14023, 144, 'Where does a lorry take its annual test?', '', 'Lorries are tested by DVSA examiners at authorised testing facilities or DVSA sites, not at the garages that test cars.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (140231, 14023, 'At an authorised testing facility, by DVSA', '', 1),
 (140232, 14023, 'At a police station, by a traffic officer', '', 0),
 (140233, 14023, 'At any garage that carries out car MOT tests', '', 0),
 (140234, 14023, 'At the nearest DVLA office, by appointment', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (14024, 144, 'Mark two answers: Which of these does a lorry''s annual test check?', '', 'The annual test is about roadworthiness: brakes, steering, suspension, lights, tyres, emissions and much more. It says nothing about the driver''s papers or about how economically the lorry has been run.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (140241, 14024, 'The driver''s licence and Driver CPC card', '', 0),
 (140242, 14024, 'The brakes, including a brake performance test', '', 1),
 (140243, 14024, 'The steering, lights and tyres', '', 1),
 (140244, 14024, 'The lorry''s fuel consumption over the year', '', 0);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES (14025, 144, 'What does the V5C vehicle registration certificate show?', '', 'The V5C records the registered keeper of the vehicle, which is not always the same as its legal owner. It does not show that the vehicle has passed its test or is insured.');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (140251, 14025, 'That the vehicle is insured', '', 0),
 (140252, 14025, 'Who the registered keeper of the vehicle is', '', 1),
 (140253, 14025, 'That the vehicle has passed its annual test', '', 0),
 (140254, 14025, 'Who legally owns the vehicle', '', 0);
